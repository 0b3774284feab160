#pragma once

#include <AL/al.h>

#include <vector>

// What the audio files share inside the engine: whether a device is open, and the live sources.
namespace engine {
class AudioSource;
}

namespace engine::audio_device {

bool IsOpen();
void Register(AudioSource* source);
void Unregister(AudioSource* source);
const std::vector<AudioSource*>& Sources();

}  // namespace engine::audio_device
