#pragma once

// The panel's text styles, each worked out from the font it is drawn in, so that the panel follows
// the desktop's font size: a headline for the state, a subheadline under it, callout for row titles
// and links, caption for details, labels and dates, and the large figures of the month.

#include <QFont>

namespace PanelFonts {

QFont headline(const QFont& base);
QFont subheadline(const QFont& base);
QFont callout(const QFont& base);
QFont caption(const QFont& base);
// A caption in semibold, for the small headings ("Last catch", the month).
QFont captionHeading(const QFont& base);
// The month's figures: large and semibold.
QFont figure(const QFont& base);

} // namespace PanelFonts
