#pragma once

#include <string>
#include <string_view>

#include "platform/render/named_enum.h"
#include "platform/scene/event.h"
#include "platform/ui/selectable.h"

namespace engine {

class Text;

enum class InputContent { Standard, Integer, Decimal };

// A line of text the player types. A tap selects it; typed text goes in at the end, Backspace
// takes the last character, Enter (or a press elsewhere) ends the edit. The text is shown in
// `textComponent` with a caret while editing; `placeholder` shows while the text is empty.
class InputField : public Selectable, public PointerClickHandler, public SelectHandler {
  ENGINE_COMPONENT(InputField)
 public:
  Ref<Text> textComponent;
  Ref<Object> placeholder;
  InputContent contentType = InputContent::Standard;
  // Characters at most (counted as the player sees them); 0 for no limit.
  int characterLimit = 0;
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;

  static void Describe(auto& type) {
    Selectable::Describe(type);
    type.Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder)
        .Field("contentType", &InputField::contentType)
        .Field("characterLimit", &InputField::characterLimit)
        .Property("text", &InputField::text, &InputField::SetText)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit);
  }

  const std::string& text() const { return text_; }
  // Replaces the text (filtered and cut to the limit); raises `onValueChanged` when it changes.
  void SetText(const std::string& text);
  bool isFocused() const { return focused_; }

  // Editing, as the frame's keys and typed text drive it (also from tests).
  void Type(std::string_view typed);
  void Backspace();
  void Submit();

  void OnPointerClick(PointerEvent& event) override;
  void OnSelect() override;
  void OnDeselect() override;

 protected:
  void Enabled() override;
  void Frame() override;

 private:
  std::string Filter(std::string_view typed) const;
  void Show();

  std::string text_;
  bool focused_ = false;
  float caretClock_ = 0;
};

}  // namespace engine

ENGINE_NAMED_ENUM(engine::InputContent, {"standard", engine::InputContent::Standard},
                  {"integer", engine::InputContent::Integer}, {"decimal", engine::InputContent::Decimal});
