// The progress bar above the board, filled while the computer searches.
#include <algorithm>

#include "render/board_painter.h"

namespace soribe {

using namespace layout;

void BoardPainter::DrawProgressStrip(bool full) {
  Fill(kProgressBar, full ? kBarColor : kStripColor);
}

void BoardPainter::ShowProgressSetting() {
  Fill(kProgressBar, m_settings.m_bShowProgress ? kStripColor : kBlack);
}

// Step `done` of `total` fills the bar's next piece, so that the bar grows
// from its left end to its right in `total` steps. Steps beyond the count
// (the search can visit more nodes than were counted) would lie past the
// bar's right end; they draw nothing and the bar stays full. The pieces are
// measured in the window's device pixels, so a high-density screen shows
// the finer steps it can.
void BoardPainter::DrawProgressStep(int done, int total) {
  if (total <= 0) return;
  Surface& window = m_platform.Window();
  const Rect bar = Scaled(kProgressBar, window.Scale());
  const int width = bar.r - bar.l;
  const int remaining = total - done;
  const int l = bar.r - width * remaining / total;
  const int r = bar.r - width * (remaining - 1) / total;
  window.FillRect(std::clamp(l, bar.l, bar.r), bar.t, std::clamp(r, bar.l, bar.r), bar.b,
                  kBarColor);
}

}  // namespace soribe
