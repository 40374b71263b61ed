#include "ui/shared/SearchField.h"

#include "ui/symbols/Symbols.h"

#include <QAction>
#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

constexpr int symbolSide = 14;
constexpr int symbolLeading = 6;
constexpr int symbolSpacing = 4;

// Qt's own name for the clear button's action.
const char* const clearActionName = "_q_qlineeditclearaction";

} // namespace

SearchField::SearchField(const QString& prompt, QWidget* parent) : QLineEdit(parent)
{
    setClearButtonEnabled(true);
    setPrompt(prompt);
    // The magnifying glass is painted, not a side button: it does nothing and screen readers need
    // not meet it.
    setTextMargins(symbolLeading + symbolSide + symbolSpacing - 2, 0, 0, 0);
    connect(this, &QLineEdit::textEdited, this, &SearchField::searchTextEdited);
    retranslate();
}

void SearchField::setSearchText(const QString& text)
{
    // Setting the same text again would move the cursor to the end and drop the undo history.
    if (text == this->text())
        return;
    setText(text);
}

void SearchField::setPrompt(const QString& prompt)
{
    setPlaceholderText(prompt);
    setAccessibleName(prompt);
}

void SearchField::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    const qreal ratio = devicePixelRatioF();
    const QPixmap symbol = Symbols::pixmap(QStringLiteral("magnifyingglass"), QSize(symbolSide, symbolSide),
                                           palette().color(QPalette::PlaceholderText), ratio);
    if (symbol.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(QPointF(symbolLeading, (height() - symbolSide) / 2.0), symbol);
}

void SearchField::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

void SearchField::retranslate()
{
    // The clear button is Qt's; it comes without a name for screen readers.
    if (auto* clear = findChild<QAction*>(QLatin1String(clearActionName))) {
        clear->setText(tr("Clear"));
        clear->setToolTip(tr("Clear"));
    }
}
