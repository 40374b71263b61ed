#include "ui/journal/JournalEmptyStates.h"

#include "ui/journal/JournalTexts.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/SystemColors.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int unavailableSymbolSize = 40;
constexpr int unavailableTextWidth = 380;
constexpr int unavailableSpacing = 8;
// The title of an unavailable view against body text.
constexpr qreal unavailableTitleScale = 17.0 / 13.0;

// A symbol in the secondary colour, drawn again when the appearance changes. Decorative: the title
// beside it says what it shows.
class SymbolLabel : public QLabel
{
public:
    explicit SymbolLabel(const QString& symbol) : m_symbol(symbol)
    {
        setAlignment(Qt::AlignCenter);
        setAccessibleName(QString());
        draw();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        if (event->type() == QEvent::PaletteChange)
            draw();
    }

private:
    void draw()
    {
        setPixmap(Symbols::pixmap(m_symbol, QSize(unavailableSymbolSize, unavailableSymbolSize),
                                  SystemColors::secondary(palette()), devicePixelRatioF()));
    }

    QString m_symbol;
};

QLabel* secondaryLabel(const QString& text)
{
    return new SecondaryLabel(text, /*elides=*/false);
}

// Lays out the platform's content-unavailable view in `view`.
void buildUnavailableView(QWidget* view, const QString& symbol, QLabel* title, QLabel* description,
                          QWidget* action)
{
    auto* row = new QHBoxLayout(view);
    row->addStretch();
    auto* content = new QWidget(view);
    content->setMaximumWidth(unavailableTextWidth);
    content->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    row->addWidget(content, 1);
    row->addStretch();
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(unavailableSpacing);
    column->addStretch();
    column->addWidget(new SymbolLabel(symbol));
    QFont titleFont = title->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * unavailableTitleScale);
    titleFont.setWeight(QFont::Bold);
    title->setFont(titleFont);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    column->addWidget(title);
    if (description) {
        description->setAlignment(Qt::AlignCenter);
        description->setWordWrap(true);
        column->addWidget(description);
    }
    if (action) {
        column->addSpacing(unavailableSpacing);
        column->addWidget(action, 0, Qt::AlignHCenter);
    }
    column->addStretch();
}

} // namespace

SecondaryLabel::SecondaryLabel(const QString& text, bool elides, QWidget* parent)
    : QLabel(text, parent), m_elides(elides)
{
    tint();
}

void SecondaryLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
        tint();
}

void SecondaryLabel::paintEvent(QPaintEvent* event)
{
    if (!m_elides) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(area, Qt::AlignVCenter | Qt::AlignLeft,
                     JournalTexts::fittedSubtitle(text(), QFontMetricsF(font()), area.width()));
}

void SecondaryLabel::tint()
{
    if (m_tinting)
        return;
    m_tinting = true;
    const QPalette inherited = parentWidget() ? parentWidget()->palette() : QApplication::palette();
    QPalette own = palette();
    own.setColor(QPalette::WindowText, SystemColors::secondary(inherited));
    setPalette(own);
    m_tinting = false;
}

JournalEmptyState::JournalEmptyState(Import import, QWidget* parent)
    : QWidget(parent), m_description(secondaryLabel(QString()))
{
    auto* importButtons = new QWidget;
    auto* importRow = new QHBoxLayout(importButtons);
    importRow->setContentsMargins(0, 0, 0, 0);
    importRow->setSpacing(unavailableSpacing);
    auto* importButton = new QPushButton(tr("Import Images..."));
    importButton->setToolTip(tr("Choose images to redact (%1)").arg(JournalTexts::importKey()));
    QObject::connect(importButton, &QPushButton::clicked, this,
                     [import] { import(JournalImportPanel::Choice::images); });
    importRow->addWidget(importButton);
    auto* importFolderButton = new QPushButton(tr("Import Folder..."));
    importFolderButton->setToolTip(JournalTexts::importFolderHelp());
    QObject::connect(importFolderButton, &QPushButton::clicked, this,
                     [import] { import(JournalImportPanel::Choice::folder); });
    importRow->addWidget(importFolderButton);
    buildUnavailableView(this, QStringLiteral("checkmark.shield"), new QLabel(tr("No catches yet")),
                         m_description, importButtons);
}

void JournalEmptyState::setRetentionTitle(const QString& retention)
{
    m_description->setText(
        tr("When Kelvane blacks out a secret, the original is kept here for %1 so you can undo. Clean "
           "screenshots are never stored.\n\nTo redact an image you already have, drop it here.")
            .arg(retention));
}

JournalNoResults::JournalNoResults(QWidget* parent) : QWidget(parent), m_title(new QLabel)
{
    buildUnavailableView(this, QStringLiteral("magnifyingglass"), m_title,
                         secondaryLabel(tr("Check the spelling or try a new search.")), nullptr);
}

void JournalNoResults::setQuery(const QString& query)
{
    m_title->setText(tr("No Results for \u201C%1\u201D").arg(query));
}

JournalNoSelection::JournalNoSelection(QWidget* parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    auto* view = new QWidget;
    buildUnavailableView(view, QStringLiteral("photo.on.rectangle"), new QLabel(tr("No Selection")),
                         secondaryLabel(tr("Select a screenshot to see what was blacked out.")), nullptr);
    setWidget(view);
}
