/*
 * Stacks a title, an invitation and a button in one column, below a symbol that is painted rather
 * than laid out. The constructor leaves an empty strip at the top of the column and paintEvent
 * fills it, so both must keep using verticalPadding and symbolPointSize. The opener and the panel
 * handle pass straight through to the button.
 */
#include "ui/panel/NoCatchYet.h"

#include "ui/panel/PanelFonts.h"
#include "ui/panel/ToneLabel.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/SystemColors.h"

#include <QPainter>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

NoCatchYet::NoCatchYet(PanelWindowButton::OpenWindow openWindow, std::shared_ptr<PanelHandle> panel,
                       QWidget* parent)
    : QWidget(parent)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, verticalPadding, 0, verticalPadding);
    column->setSpacing(spacing);
    // The symbol is painted here; it only decorates.
    column->addSpacing(symbolPointSize);

    auto* title = new ToneLabel(tr("Nothing caught yet"), ToneLabel::Tone::primary, this);
    QFont titleFont = PanelFonts::callout(font());
    titleFont.setWeight(QFont::Medium);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignHCenter);
    column->addWidget(title);

    auto* invitation =
        new ToneLabel(tr("Take a screenshot with a key in it, or run a quick test to see Kelvane work."),
                      ToneLabel::Tone::secondary, this);
    invitation->setFont(PanelFonts::caption(font()));
    invitation->setAlignment(Qt::AlignHCenter);
    invitation->setWordWrap(true);
    column->addWidget(invitation);

    m_testShot = new PanelWindowButton(AppWindow::setup, tr("Run a Test Shot"), std::move(openWindow),
                                       std::move(panel), this);
    // A small bordered button, as in a dialog, rather than the window button's flat look.
    m_testShot->setFlat(false);
    m_testShot->setToolTip(tr("Try Kelvane on a fake .env file"));
    column->addSpacing(2);
    column->addWidget(m_testShot, 0, Qt::AlignHCenter);
}

void NoCatchYet::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Fetched on every paint, so the colour follows the current palette and the pixel density
    // follows the screen the widget is on.
    const QPixmap symbol =
        Symbols::pixmap(u"sparkles.rectangle.stack"_s, QSize(symbolPointSize, symbolPointSize),
                        SystemColors::tertiary(palette()), devicePixelRatioF());
    // Dividing by 2.0 keeps the half pixel at odd widths: 308 wide gives x = 141, 309 gives 141.5.
    // The source rectangle is in the pixmap's own pixels, which can outnumber the 26 units of the
    // target on a scaled screen.
    painter.drawPixmap(
        QRectF((width() - symbolPointSize) / 2.0, verticalPadding, symbolPointSize, symbolPointSize), symbol,
        QRectF(symbol.rect()));
}
