/*
 * Edits one line of UTF-8 text while the event system has this node selected. OnSelect and
 * OnDeselect switch focused_, and typed text and keys are ignored without it. New text goes
 * through Clean into text_, then Show draws it; onValueChanged is raised from SetText and
 * onEndEdit from OnDeselect.
 */
#include "engine/interact/InputField.h"

#include "engine/core/Engine.h"
#include "engine/input/EventSystem.h"
#include "engine/widgets/Text.h"

namespace eng {

namespace {

// UTF-8 bytes after the first of a character have the form 10xxxxxx, so leaving them out counts
// code points.
bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

size_t CountChars(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s) n += IsContinuation(c) ? 0 : 1;
  return n;
}

// Byte length of the first `chars` characters.
size_t PrefixBytes(std::string_view s, size_t chars) {
  // Stops at the first byte of the character after the limit, so that none is cut in half: "éa"
  // with chars 1 gives 2.
  size_t i = 0, n = 0;
  while (i < s.size()) {
    if (!IsContinuation(static_cast<unsigned char>(s[i]))) {
      if (n == chars) break;
      ++n;
    }
    ++i;
  }
  return i;
}

EventSystem* EventsOf(const Component& c) {
  Scene* scene = c.GetScene();
  Engine* engine = scene ? scene->GetEngine() : nullptr;
  return engine ? &EventSystem::Of(*engine) : nullptr;
}

}  // namespace

std::string InputField::Clean(std::string_view s) const {
  std::string out;
  for (char c : s)
    if (c != '\n' && c != '\r' && c != '\t') out += c;
  if (characterLimit > 0 && CountChars(out) > static_cast<size_t>(characterLimit))
    out.resize(PrefixBytes(out, static_cast<size_t>(characterLimit)));
  return out;
}

void InputField::SetTextWithoutNotify(const std::string& text) {
  text_ = Clean(text);
  Show();
}

void InputField::SetText(const std::string& text) {
  std::string clean = Clean(text);
  // Input that Clean reduces to the same text, such as typing at a full characterLimit, raises no
  // event.
  if (clean == text_) return;
  text_ = std::move(clean);
  Show();
  onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
  if (EventSystem* events = EventsOf(*this)) events->SetSelected(GetNode());
}

void InputField::DeactivateInputField() {
  EventSystem* events = EventsOf(*this);
  if (events && events->Selected() == GetNode()) events->SetSelected(nullptr);
}

void InputField::OnSelect() {
  if (!IsInteractable() || focused_) return;
  focused_ = true;
  caretClock_ = 0;
  caretOn_ = true;
  if (EventSystem* events = EventsOf(*this)) events->SetTextInputActive(true);
  Show();
}

void InputField::OnDeselect() {
  if (!focused_) return;
  focused_ = false;
  if (EventSystem* events = EventsOf(*this)) events->SetTextInputActive(false);
  Show();
  onEndEdit.Invoke(text_);
}

void InputField::OnTextInput(std::string_view utf8) {
  if (!focused_) return;
  SetText(text_ + std::string(utf8));
}

void InputField::OnKeyDown(Key key) {
  if (!focused_) return;
  switch (key) {
    case Key::Backspace:
      if (!text_.empty()) {
        // Steps back over continuation bytes to the character's first byte: in 61 C3 A9 the cut
        // moves from 2 to 1 and leaves 61.
        size_t cut = text_.size() - 1;
        while (cut > 0 && IsContinuation(static_cast<unsigned char>(text_[cut]))) --cut;
        SetText(text_.substr(0, cut));
      }
      break;
    case Key::Enter:
    case Key::Escape:
    case Key::Back:
    case Key::Tab:
      DeactivateInputField();
      break;
    default:
      break;
  }
}

void InputField::Update() {
  if (!focused_) return;
  Engine* engine = GetScene()->GetEngine();
  caretClock_ += engine ? engine->UnscaledDeltaTime() : 0.0;
  // Each half second flips the caret: at 0.7 the count is 1, odd, so off; at 1.1 it is 2, so on.
  const bool on = static_cast<long long>(caretClock_ / 0.5) % 2 == 0;  // blinks twice a second
  if (on != caretOn_) {
    caretOn_ = on;
    Show();
  }
}

void InputField::OnDisable() {
  // The event system no longer reaches a disabled component: end the edit here.
  if (focused_) OnDeselect();
  // focused_ is already false here, so if clearing the selection calls OnDeselect, onEndEdit is
  // not raised twice.
  DeactivateInputField();
}

void InputField::Show() {
  if (Text* t = textComponent.Get()) t->SetText(focused_ && caretOn_ ? text_ + "|" : text_);
  if (Node* p = placeholder.Get()) p->SetActive(text_.empty() && !focused_);
}

}  // namespace eng
