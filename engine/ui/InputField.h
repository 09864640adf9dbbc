#pragma once

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace Engine {

// One line of text to edit. A tap selects all of it and takes the keyboard. Enter, a press elsewhere or deactivation
// ends the edit; Escape ends it with the old text back.
class InputField : public Control {
 public:
  std::string Text() const;
  void SetText(std::string_view text);

  void BeginEdit();
  void EndEdit();
  void OnPointerClick(const PointerEvent& pointer) override;

  Event<const std::string&> onValueChanged;
  Event<const std::string&> onEndEdit;
  size_t characterLimit = 0;  // 0 for none.

  // The label is left-aligned and stretched over a masked parent. The caret and the selection are its children,
  // anchored and pivoted at the left. All but the label are optional.
  Ref<Label> label;
  Ref<SceneObject> placeholder;
  Ref<RectTransform> caret;
  Ref<RectTransform> selection;

 protected:
  void OnEnable() override { ShowState(); }
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void Handle(const InputEvent& event);
  void HandleKey(Key key);
  void Replace(size_t from, size_t to, std::u32string inserted);
  void MoveCaret(size_t index);
  float WidthOfFirst(size_t count) const;
  void ShowState();

  std::u32string text_;
  std::string textBeforeEdit_;
  size_t caretIndex_ = 0;
  bool editing_ = false;
  bool allSelected_ = false;
  float blinkStart_ = 0;
};

}  // namespace Engine
