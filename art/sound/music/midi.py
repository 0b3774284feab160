"""Writes Standard MIDI files (format 1): a tempo track and one track a part."""

import struct

TICKS_PER_BEAT = 480

# Controllers the parts set once at their start.
VOLUME, PAN, REVERB, CHORUS = 7, 10, 91, 93


def _varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    return bytes(reversed(out))


def _track(events):
    """events: (tick, order, bytes); sorted by tick, then note-offs before note-ons."""
    data = bytearray()
    now = 0
    for tick, _, payload in sorted(events, key=lambda e: (e[0], e[1])):
        data += _varlen(tick - now) + payload
        now = tick
    data += _varlen(0) + b"\xff\x2f\x00"
    return b"MTrk" + struct.pack(">I", len(data)) + bytes(data)


def write(path, bpm, parts, end_beat):
    """parts: objects with channel, program, volume, pan, reverb, chorus and notes as
    (start_beat, length_beats, pitch, velocity). end_beat places the end of every track, so the
    synthesiser keeps rendering through the last notes' release."""
    tempo = int(round(60_000_000 / bpm))
    end = int(round(end_beat * TICKS_PER_BEAT))
    tracks = [_track([(0, 0, b"\xff\x51\x03" + tempo.to_bytes(3, "big")),
                      (0, 0, b"\xff\x58\x04\x04\x02\x18\x08"),
                      (end, 9, b"\xff\x01\x00")])]
    for part in parts:
        ch = part.channel
        events = [(0, 0, bytes([0xC0 | ch, part.program])) if ch != 9 else (0, 0, b"")]
        for ctl, value in ((VOLUME, part.volume), (PAN, part.pan), (REVERB, part.reverb),
                           (CHORUS, part.chorus)):
            events.append((0, 1, bytes([0xB0 | ch, ctl, value])))
        for start, length, pitch, velocity in part.notes:
            on = int(round(start * TICKS_PER_BEAT))
            off = max(on + 1, int(round((start + length) * TICKS_PER_BEAT)) - 1)
            events.append((on, 3, bytes([0x90 | ch, pitch, max(1, min(127, velocity))])))
            events.append((off, 2, bytes([0x80 | ch, pitch, 0])))
        events.append((end, 9, bytes([0xB0 | ch, 123, 0])))
        tracks.append(_track([e for e in events if e[2]]))
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), TICKS_PER_BEAT)
    with open(path, "wb") as f:
        f.write(header + b"".join(tracks))
