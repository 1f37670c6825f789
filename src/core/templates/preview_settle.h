#pragma once
// When the template chooser builds a preview. Its timer ticks every 500 ms;
// a selection is previewed only on the tick after the one that first saw
// it, so moving quickly through the list builds no previews in between.
namespace qv {

inline constexpr int kTemplatePreviewIntervalMs = 500;

class PreviewSettle {
public:
    // One timer tick with the list's current selection (-1 for none).
    // Returns true when the selection should be previewed now.
    bool tick(int selected);

    int lastPreviewed() const { return lastPreviewed_; }
    bool pending() const { return pending_; }

private:
    int lastPreviewed_ = -1;
    bool pending_ = false;
};

}  // namespace qv
