/*
 * Builds popups in layers: a hidden root holds the blocker and an inset holder, which scales its
 * content down to fit. A panelled popup makes that content a column of body and footer, with the
 * ribbon and close button anchored outside the flow. An aside needs such a panel and rearranges it
 * whenever the window turns.
 */
#include "widgets/PopupFrame.h"

namespace Widgets {
namespace {

constexpr float RIBBON_HEIGHT = 160;
constexpr float RIBBON_OVERHANG = 64;
constexpr float CLOSE_OVERHANG = 22;
constexpr Borders PANEL_PADDING{60, 84, 60, 122};

// `overhang` is how far things stick out of the content at its sides and at its top.
PopupParts MakeFrame(std::string name, Vec2 size, float bottomInset, Vec2 overhang) {
  PopupParts frame;
  frame.root = Hidden(AddLayer(nullptr, std::move(name)));
  frame.group = frame.root->Add<CanvasGroup>();
  frame.blocker = AddBlocker(frame.root);

  Borders margins = All(Theme::SCREEN_MARGIN / 2);
  margins.bottom += bottomInset;
  const auto holder = Stretch(AddLayer(frame.root, "Holder"), margins);
  // The overhang is at the top alone, so half goes into the offset and half into the rim: with 64,
  // the content sits 32 low, and content and ribbon together stay centred.
  frame.content = Anchor(AddLayer(holder, "Content"), At::Centre, {0, -overhang.y / 2}, size);
  ShrinkToFit(holder, frame.content, {overhang.x, overhang.y / 2});
  return frame;
}

}  // namespace

PopupParts PopupFrame(std::string name, std::string title, const PopupOptions& options) {
  PopupParts frame =
      MakeFrame(std::move(name), {options.width, FIT}, options.bottomInset, {CLOSE_OVERHANG, RIBBON_OVERHANG});
  frame.content->Add<Image>("ui/panel", Image::Mode::Sliced)->takesPointer = true;
  AsColumn(frame.content, Theme::GAP + 4, PANEL_PADDING);
  frame.body = Named(AddColumn(frame.content), "Body")->GetObject();
  frame.footer = Named(AddRow(frame.content), "Footer")->GetObject();

  const Vec2 ribbonSize{std::min(options.width - 200, 760.0f), RIBBON_HEIGHT};
  const auto ribbon = Anchor(AddImage(frame.content, "ui/ribbon"), At::Top, {0, RIBBON_OVERHANG}, ribbonSize);
  frame.title = Named(Stretch(AddLabel(ribbon, std::move(title), Theme::Title), {84, 40, 84, 14}), "Title");
  if (!options.closeButton.empty()) {
    frame.close = Anchor(AddCloseButton(frame.content, options.closeButton), At::TopRight, Vec2{CLOSE_OVERHANG});
  }
  return frame;
}

Ref<SceneObject> AddAside(const PopupParts& frame, float landscapeWidth) {
  const Ref<SceneObject> aside = Named(AddColumn(frame.body), "Aside")->GetObject();
  // Taken once, before room is added, so that repeated turns cannot widen the panel further: with
  // 940 and an aside of 400, landscape gives 940 + 424 = 1364.
  const float width = frame.content->Get<RectTransform>()->Size().x;
  WhenTurned(frame.root, [=, content = frame.content, body = frame.body](bool landscape) {
    const float room = landscape ? landscapeWidth + Theme::GAP : 0;
    const Ref<RectTransform> panel = content->Get<RectTransform>();
    content->Get<LinearLayout>()->padding.left = PANEL_PADDING.left + room;
    panel->SetSize({width + room, panel->Size().y});
    if (landscape) {
      const Ref<RectTransform> rect = Stretch(aside)->Get<RectTransform>();
      aside->SetParent(content, false);
      // Both anchors are on the panel's left edge, so the x offsets alone set the width.
      rect->SetAnchors(At::BottomLeft, At::TopLeft);
      rect->SetOffsets({PANEL_PADDING.left, PANEL_PADDING.bottom},
                       {PANEL_PADDING.left + landscapeWidth, -PANEL_PADDING.top});
    } else {
      aside->SetParent(body, false);
      Sized(aside, FILL, FIT)->Get<RectTransform>()->SetIgnoresLayout(false);
    }
    // In portrait this puts it above whatever the body already holds.
    aside->SetSiblingIndex(0);
  });
  return aside;
}

PopupParts BarePopupFrame(std::string name, Vec2 size, float bottomInset) {
  return MakeFrame(std::move(name), size, bottomInset, {});
}

}  // namespace Widgets
