// The progress bar above the board, filled while the computer searches.
#include <algorithm>

#include "render/board_painter.h"

namespace soribe {

using namespace layout;

void BoardPainter::DrawProgressStrip(bool full) {
  Fill(kProgressBar, full ? kBarColor : kStripColor);
}

void BoardPainter::ShowProgressSetting() {
  Fill(kProgressBar, settings_.m_bShowProgress ? kStripColor : kBlack);
}

// Step `done` of `total` fills the bar's next piece, so that the bar grows
// from its left end to its right in `total` steps. Steps beyond the count
// (the search can visit more nodes than were counted) would lie past the
// bar's right end; they draw nothing and the bar stays full.
void BoardPainter::DrawProgressStep(int done, int total) {
  if (total <= 0) return;
  const int width = kProgressBar.r - kProgressBar.l;
  const int remaining = total - done;
  const int l = kProgressBar.r - width * remaining / total;
  const int r = kProgressBar.r - width * (remaining - 1) / total;
  Fill({std::clamp(l, kProgressBar.l, kProgressBar.r), kProgressBar.t,
        std::clamp(r, kProgressBar.l, kProgressBar.r), kProgressBar.b},
       kBarColor);
}

}  // namespace soribe
