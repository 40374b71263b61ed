#include "ui/setup/ChecklistItem.h"

#include "ui/panel/PanelFonts.h"
#include "ui/panel/ToneLabel.h"
#include "ui/shared/SpringAnimation.h"
#include "ui/shared/TransitionEffect.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/SystemColors.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A symbol being replaced shrinks to this scale as it fades; the control grows from 0.9 as it comes.
constexpr qreal replacedScale = 0.6;
constexpr qreal actionAwayScale = 0.9;

} // namespace

ChecklistStatusSymbol::ChecklistStatusSymbol(QWidget* parent)
    : QLabel(parent), m_replace(new SpringAnimation(this))
{
    connect(m_replace, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_replaceProgress = value.toReal();
        update();
    });
    setDone(false);
}

void ChecklistStatusSymbol::setDone(bool done)
{
    const bool changes = done != m_done;
    m_done = done;
    setAccessibleName(done ? tr("Done") : tr("Not done yet"));
    // On screen, the new symbol replaces the old one: it grows in and fades in as the old one
    // shrinks and fades out.
    if (changes && isVisible()) {
        m_replace->setEndValue(0.0);
        m_replaceProgress = 0.0;
        m_replace->animateTo(1.0);
    }
    update();
}

QString ChecklistStatusSymbol::symbolName() const
{
    return m_done ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle");
}

QSize ChecklistStatusSymbol::sizeHint() const
{
    return {size, size};
}

void ChecklistStatusSymbol::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const qreal progress = std::clamp(m_replaceProgress, 0.0, 1.0);
    if (progress < 1.0)
        paintSymbol(painter, !m_done, 1.0 - progress);
    paintSymbol(painter, m_done, progress);
}

void ChecklistStatusSymbol::paintSymbol(QPainter& painter, bool done, qreal shown)
{
    if (shown <= 0.0)
        return;
    const QColor colour = done ? SystemColors::green(palette()) : SystemColors::tertiary(palette());
    const QString name = done ? QStringLiteral("checkmark.circle.fill") : QStringLiteral("circle");
    const QPixmap symbol = Symbols::pixmap(name, QSize(size, size), colour, devicePixelRatioF());
    const qreal side = size * (replacedScale + (1.0 - replacedScale) * shown);
    painter.save();
    painter.setOpacity(shown);
    painter.drawPixmap(QRectF((size - side) / 2, (size - side) / 2, side, side), symbol,
                       QRectF(symbol.rect()));
    painter.restore();
}

// The detail under a line's title: at most two lines; a longer one is cut in the middle, keeping its
// beginning and its end (a path's start and its end say which folder it is). The label is given the
// lines as laid out here, so a long path without spaces breaks where it must; the whole text stays
// its accessible name and, when cut, its tooltip.
class ChecklistDetailLabel : public ToneLabel
{
public:
    static constexpr int maximumLines = 2;

    explicit ChecklistDetailLabel(QWidget* parent) : ToneLabel(ToneLabel::Tone::secondary, parent)
    {
        setWordWrap(true);
        setTextInteractionFlags(Qt::NoTextInteraction);
        // A long detail is cut to the width the label has instead of widening the row.
        setMinimumWidth(1);
    }

    QString fullText() const { return m_format.arg(m_path); }

    void setPlainDetail(const QString& text)
    {
        m_format = QStringLiteral("%1");
        m_path = text;
        layOut();
    }

    void setPath(const QString& path, const QString& format)
    {
        m_format = format;
        m_path = path;
        layOut();
    }

protected:
    void resizeEvent(QResizeEvent* event) override
    {
        ToneLabel::resizeEvent(event);
        layOut();
    }

    void changeEvent(QEvent* event) override
    {
        ToneLabel::changeEvent(event);
        if (event->type() == QEvent::FontChange)
            layOut();
    }

private:
    // `text` broken into the lines it takes at `room`: at spaces where it can, anywhere where a
    // word is wider than the line.
    QStringList lines(const QString& text, int room) const
    {
        QTextLayout layout(text, font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        QStringList result;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room);
            result << text.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        return result;
    }

    void layOut()
    {
        const QString full = fullText();
        setAccessibleName(full);
        const int room = std::max(width(), 1);
        QStringList shown = lines(full, room);
        if (shown.size() > maximumLines) {
            // The most characters that still fit: the first half of them from the start, the rest
            // from the end, an ellipsis between.
            qsizetype fits = 0;
            qsizetype tooMany = full.size();
            while (tooMany - fits > 1) {
                const qsizetype kept = (fits + tooMany) / 2;
                const QString cut = full.left(kept - kept / 2) + QChar(0x2026) + full.right(kept / 2);
                if (lines(cut, room).size() <= maximumLines)
                    fits = kept;
                else
                    tooMany = kept;
            }
            shown = lines(full.left(fits - fits / 2) + QChar(0x2026) + full.right(fits / 2), room);
        }
        const QString text = shown.join(QLatin1Char('\n'));
        setToolTip(text.contains(QChar(0x2026)) && !full.contains(QChar(0x2026)) ? full : QString());
        if (text != this->text())
            setText(text);
    }

    QString m_format = QStringLiteral("%1");
    QString m_path;
};

ChecklistItem::ChecklistItem(const QString& title, QWidget* parent)
    : QWidget(parent), m_symbol(new ChecklistStatusSymbol(this)),
      m_title(new ToneLabel(title, ToneLabel::Tone::primary, this)), m_detail(new ChecklistDetailLabel(this))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);

    auto* symbolColumn = new QVBoxLayout;
    symbolColumn->setContentsMargins(0, symbolTopPadding, 0, 0);
    symbolColumn->addWidget(m_symbol);
    symbolColumn->addStretch(1);
    row->addLayout(symbolColumn);

    m_title->setFont(PanelFonts::callout(font()));
    QFont titleFont = m_title->font();
    titleFont.setWeight(QFont::Medium);
    m_title->setFont(titleFont);
    m_title->setWordWrap(true);

    auto* texts = new QVBoxLayout;
    texts->setContentsMargins(0, 0, 0, 0);
    texts->setSpacing(textSpacing);
    texts->addWidget(m_title);
    m_detail->setFont(PanelFonts::caption(font()));
    texts->addWidget(m_detail);
    texts->addStretch(1);
    row->addLayout(texts, 1);
    row->addSpacing(minimumGap);
}

QString ChecklistItem::title() const
{
    return m_title->text();
}

QString ChecklistItem::detail() const
{
    return m_detail->fullText();
}

void ChecklistItem::setDetail(const QString& detail)
{
    m_detail->setPlainDetail(detail);
}

void ChecklistItem::setPathDetail(const QString& path, const QString& format)
{
    m_detail->setPath(path, format);
}

QLabel* ChecklistItem::detailLabel() const
{
    return m_detail;
}

void ChecklistItem::setDone(bool done)
{
    if (done == m_symbol->isDone())
        return;
    const bool shown = wantsAction();
    m_symbol->setDone(done);
    if (shown != wantsAction())
        updateAction(isVisible());
}

void ChecklistItem::setOffersAction(bool offers)
{
    if (offers == m_offersAction)
        return;
    const bool shown = wantsAction();
    m_offersAction = offers;
    if (shown != wantsAction())
        updateAction(isVisible());
}

bool ChecklistItem::wantsAction() const
{
    return m_action && m_offersAction && !isDone();
}

void ChecklistItem::setAction(QPushButton* action)
{
    if (action == m_action)
        return;
    delete m_action;
    m_action = action;
    if (!m_action)
        return;
    m_fade = nullptr;
    m_action->setParent(this);
    m_action->setAccessibleName(m_action->text());
    m_action->setAccessibleDescription(m_action->toolTip());
    static_cast<QHBoxLayout*>(layout())->addWidget(m_action, 0, Qt::AlignTop);
    updateAction(false);
}

bool ChecklistItem::showsAction() const
{
    return wantsAction() && m_action->isVisibleTo(this);
}

void ChecklistItem::updateAction(bool animated)
{
    if (!m_action)
        return;
    const bool shown = wantsAction();
    if (m_fade) {
        m_fade->disconnect(this);
        m_fade->stop();
        m_fade->deleteLater();
    }
    // A control on its way out can no longer be pressed; one coming back can again (the checklist
    // disables it afterwards where its fix is running).
    m_action->setEnabled(shown);
    if (!animated) {
        m_action->setGraphicsEffect(nullptr);
        m_action->setVisible(shown);
        return;
    }
    // The control fades in or out and scales from 0.9 about its centre, with the window's spring.
    auto* effect = qobject_cast<TransitionEffect*>(m_action->graphicsEffect());
    if (!effect) {
        effect = new TransitionEffect({.opacity = 0.0, .scale = actionAwayScale}, m_action);
        effect->setProgress(shown ? 0.0 : 1.0);
        m_action->setGraphicsEffect(effect);
    }
    m_action->setVisible(true);
    m_fade = new SpringAnimation(m_action);
    connect(m_fade, &QVariantAnimation::valueChanged, effect,
            [effect](const QVariant& value) { effect->setProgress(value.toDouble()); });
    connect(m_fade, &QAbstractAnimation::finished, this, [this] {
        m_fade->deleteLater();
        m_fade = nullptr;
        m_action->setGraphicsEffect(nullptr);
        m_action->setVisible(wantsAction());
    });
    m_fade->setEndValue(effect->progress());
    m_fade->animateTo(shown ? 1.0 : 0.0);
}
