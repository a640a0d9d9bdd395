#pragma once
// A single-line text entry. Pressing it starts editing (the platform's text input comes on),
// typed text goes in at the end, Backspace takes the last character, Enter or a press
// elsewhere ends the edit and raises onEndEdit with the text.
#include <string>

#include "engine/core/Weak.h"
#include "engine/input/PointerHandlers.h"
#include "engine/interact/HandlerList.h"
#include "engine/interact/Selectable.h"

namespace eng {

class Text;

class InputField : public Selectable, public ISelectHandler, public ITextInputHandler {
 public:
  Weak<Text> textComponent;  // shows the text
  Weak<Node> placeholder;    // shown while the text is empty and not being edited
  int characterLimit = 0;    // characters (not bytes); 0 = no limit

  HandlerList<const std::string&> onValueChanged;
  HandlerList<const std::string&> onEndEdit;

  const std::string& GetText() const { return text_; }
  // Cut to the limit, line breaks dropped; raises onValueChanged when it changed.
  void SetText(const std::string& text);
  void SetTextWithoutNotify(const std::string& text);
  bool IsFocused() const { return focused_; }
  // Starts or ends editing from code (the event system's selection follows).
  void ActivateInputField();
  void DeactivateInputField();

  void OnSelect() override;
  void OnDeselect() override;
  void OnTextInput(std::string_view utf8) override;
  void OnKeyDown(Key key) override;

 protected:
  void Start() override { Show(); }
  void Update() override;
  void OnDisable() override;

 private:
  std::string Clean(std::string_view s) const;
  void Show();

  std::string text_;
  bool focused_ = false;
  double caretClock_ = 0;
  bool caretOn_ = false;
};

}  // namespace eng
