/*
 * Edits text held as code points, so that the caret and the limit count those and not bytes. While
 * an edit runs, `OnUpdate` feeds the frame's events to `Handle`; typing and deleting go through
 * `Replace`, which ends in `MoveCaret` and so in `ShowState`, where the label, caret and selection
 * are brought in line with the state. `BeginEdit` mutes the keys and `EndEdit` unmutes them, so
 * the two must stay paired.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvases.h"

namespace Engine {
namespace {

constexpr float BLINK_PERIOD = 1;
constexpr float CARET_MARGIN = 8;

}  // namespace

std::string InputField::Text() const { return EncodeUtf8(text_); }

void InputField::SetText(std::string_view text) { Replace(0, text_.size(), DecodeUtf8(text)); }

void InputField::BeginEdit() {
  if (editing_ || !AcceptsInput()) return;
  editing_ = allSelected_ = true;
  textBeforeEdit_ = Text();
  // The caret must stand at the end while all is selected: the selection is drawn as wide as the
  // caret's position, and the Right key relies on it too.
  caretIndex_ = text_.size();
  Input::MuteKeys();
  ShowState();
}

void InputField::EndEdit() {
  if (!editing_) return;
  // Cleared before the callback, so that a handler calling `EndEdit` again does nothing.
  editing_ = false;
  Input::UnmuteKeys();
  MoveCaret(0);
  onEndEdit(Text());
}

void InputField::OnPointerClick(const PointerEvent& pointer) {
  if (!editing_) return BeginEdit();
  const RectTransform& rect = *label->GetRect();
  const float x = rect.ScreenToLocal(pointer.position).x - rect.LocalRect().min.x;
  // The caret goes past a letter once the tap is beyond its middle. With letters 10 wide, an `x`
  // of 14 gives index 1 and 16 gives 2.
  size_t index = 0;
  while (index < text_.size() && WidthOfFirst(index) + WidthOfFirst(index + 1) < 2 * x) ++index;
  MoveCaret(index);
}

void InputField::OnUpdate() {
  for (const InputEvent& event : Input::FrameEvents()) {
    // Checked for each event, as one may end the edit: letters after an Enter in the same frame
    // are dropped.
    if (editing_) Handle(event);
  }
  const bool lit = std::fmod(Time::RealNow() - blinkStart_, BLINK_PERIOD) < BLINK_PERIOD / 2;
  if (caret) caret->GetObject()->SetActive(editing_ && lit);
}

void InputField::OnDisable() {
  Control::OnDisable();
  EndEdit();
}

void InputField::Handle(const InputEvent& event) {
  if (const auto* typed = std::get_if<TextInput>(&event)) {
    Replace(caretIndex_, caretIndex_, DecodeUtf8(typed->text));
  } else if (const auto* key = std::get_if<KeyInput>(&event); key && key->down) {
    HandleKey(key->key);
  } else if (const auto* pointer = std::get_if<PointerInput>(&event)) {
    if (pointer->phase != PointerInput::Phase::Down) return;
    if (Pointers::PressTargetOf(Canvases::ObjectAt(pointer->position)) != GetObject()) EndEdit();
  }
}

void InputField::HandleKey(Key key) {
  const size_t previous = caretIndex_ > 0 ? caretIndex_ - 1 : 0;
  const size_t next = std::min(caretIndex_ + 1, text_.size());
  switch (key) {
    case Key::Backspace:
      return Replace(previous, caretIndex_, {});
    case Key::Delete:
      return Replace(caretIndex_, next, {});
    case Key::Left:
      return MoveCaret(allSelected_ ? 0 : previous);
    case Key::Right:
      return MoveCaret(next);
    case Key::Home:
      return MoveCaret(0);
    case Key::End:
      return MoveCaret(text_.size());
    case Key::Escape:
      SetText(textBeforeEdit_);
      return EndEdit();
    case Key::Enter:
      return EndEdit();
    default:
      return;
  }
}

// A selection is replaced whatever the range.
void InputField::Replace(size_t from, size_t to, std::u32string inserted) {
  const std::u32string before = text_;
  if (allSelected_) {
    text_.clear();
    from = to = 0;
  }
  text_.erase(from, to - from);
  std::erase_if(inserted, [](char32_t letter) { return letter < U' ' || letter == U'\x7f'; });
  // With a limit of 5 and 3 letters present, 2 more are let in. The inner minimum stops the
  // unsigned difference from wrapping when the text is already over the limit.
  if (characterLimit > 0) inserted = inserted.substr(0, characterLimit - std::min(characterLimit, text_.size()));
  text_.insert(from, inserted);
  MoveCaret(from + inserted.size());
  if (text_ != before) onValueChanged(Text());
}

void InputField::MoveCaret(size_t index) {
  caretIndex_ = index;
  allSelected_ = false;
  blinkStart_ = Time::RealNow();
  ShowState();
}

// Measured with a closing letter, so that trailing spaces count.
float InputField::WidthOfFirst(size_t count) const {
  const TextStyle style = label->Style();
  return TextLayout::Measure(EncodeUtf8(text_.substr(0, count)) + "|", style).x - TextLayout::Measure("|", style).x;
}

void InputField::ShowState() {
  if (!label) return;
  label->SetText(Text());
  const float caretX = editing_ ? WidthOfFirst(caretIndex_) : 0;
  // A caret at 230 in a label 200 wide overflows by 230 + 8 - 200 = 38, so the label moves left by
  // that and takes its children along.
  const float overflow = editing_ ? caretX + CARET_MARGIN - label->GetRect()->Size().x : 0;
  label->GetRect()->SetAnchoredPosition({-std::max(overflow, 0.0f), 0});
  if (placeholder) placeholder->SetActive(text_.empty());
  if (caret) caret->SetAnchoredPosition({caretX, 0});
  if (selection) {
    selection->GetObject()->SetActive(allSelected_);
    selection->SetSizeDelta({caretX, selection->SizeDelta().y});
  }
}

}  // namespace Engine
