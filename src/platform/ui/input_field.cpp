/*
 * Edits a line of UTF-8 text at its end and mirrors it into a text component. Text from code and
 * from typing both pass through `Filter`, and `Show` then writes the result, the caret and the
 * placeholder's visibility. Selection turns editing on and off through `OnSelect` and
 * `OnDeselect`.
 */
#include "platform/ui/input_field.h"

#include <cmath>

#include "platform/scene/time.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"

namespace engine {

ENGINE_REGISTER(InputField);

namespace {

constexpr float kCaretPeriod = 1.0f;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; }

// Counts the bytes that begin a code point, so a two-byte letter counts once.
size_t CountCharacters(std::string_view text) {
  size_t count = 0;
  for (char c : text) count += !IsContinuationByte(c);
  return count;
}

}  // namespace

// Returns the part of `typed` that may follow the current `text_`, one whole code point at a time.
// In a decimal field holding "1.5", typing "2.7-" keeps "27": a second point and a late minus are
// dropped.
std::string InputField::Filter(std::string_view typed) const {
  std::string kept;
  size_t count = CountCharacters(text_);
  for (size_t at = 0; at < typed.size();) {
    size_t length = 1;
    while (at + length < typed.size() && IsContinuationByte(typed[at + length])) ++length;
    const std::string_view one = typed.substr(at, length);
    at += length;
    if (one == "\n" || one == "\r" || one == "\t") continue;
    if (contentType != InputContent::Standard) {
      const char c = one[0];
      const bool digit = length == 1 && c >= '0' && c <= '9';
      const bool sign = length == 1 && c == '-' && text_.empty() && kept.empty();
      const bool point = contentType == InputContent::Decimal && length == 1 && c == '.' &&
                         text_.find('.') == std::string::npos && kept.find('.') == std::string::npos;
      if (!digit && !sign && !point) continue;
    }
    if (characterLimit > 0 && count >= static_cast<size_t>(characterLimit)) break;
    kept += one;
    ++count;
  }
  return kept;
}

void InputField::SetText(const std::string& text) {
  const std::string before = text_;
  // `Filter` judges input against `text_`, so the old text must go first; otherwise a full field
  // would reject its whole replacement.
  text_.clear();
  text_ = Filter(text);
  Show();
  if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::Type(std::string_view typed) {
  if (!focused_ || !interactable()) return;
  const std::string kept = Filter(typed);
  if (kept.empty()) return;
  text_ += kept;
  // Restarts the blink, so the caret is visible right after a key.
  caretClock_ = 0;
  Show();
  onValueChanged.Invoke(text_);
}

void InputField::Backspace() {
  if (!focused_ || !interactable() || text_.empty()) return;
  // Steps back to the first byte of the last code point, so no partial sequence stays behind.
  size_t cut = text_.size() - 1;
  while (cut > 0 && IsContinuationByte(text_[cut])) --cut;
  text_.erase(cut);
  caretClock_ = 0;
  Show();
  onValueChanged.Invoke(text_);
}

void InputField::Submit() {
  if (EventSystem::selected() == &object()) {
    EventSystem::SetSelected(nullptr);
  } else if (focused_) {
    // Ends an edit whose focus didn't come with the current selection.
    OnDeselect();
  }
}

void InputField::OnPointerClick(PointerEvent&) {
  if (interactable()) EventSystem::SetSelected(&object());
}

void InputField::OnSelect() {
  focused_ = true;
  caretClock_ = 0;
  Show();
}

void InputField::OnDeselect() {
  // Keeps `onEndEdit` to one call per edit.
  if (!focused_) return;
  focused_ = false;
  Show();
  onEndEdit.Invoke(text_);
}

void InputField::Enabled() {
  Selectable::Enabled();
  Show();
}

void InputField::Frame() {
  Selectable::Frame();
  if (!focused_) return;
  // Refreshes the text only when the caret flips, every half period.
  const bool caretWasOn = std::fmod(caretClock_, kCaretPeriod) < kCaretPeriod / 2;
  caretClock_ += Time::deltaTime();
  if ((std::fmod(caretClock_, kCaretPeriod) < kCaretPeriod / 2) != caretWasOn) Show();
}

void InputField::Show() {
  // The hint also hides in an empty field while it is being edited.
  if (Object* hint = placeholder.TryGet()) hint->SetActive(text_.empty() && !focused_);
  Text* shown = textComponent.TryGet();
  if (!shown) return;
  const bool caret = focused_ && std::fmod(caretClock_, kCaretPeriod) < kCaretPeriod / 2;
  // The text is shown as typed, never as markup.
  shown->richText = false;
  shown->SetText(caret ? text_ + "|" : text_);
}

}  // namespace engine
