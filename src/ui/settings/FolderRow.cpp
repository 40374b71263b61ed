/*
 * Lays out one folder as a symbol, a title above its path, and at the end a switch, a Remove
 * button or nothing. The row holds no on/off state of its own: a click goes to the binding's
 * setter, and refresh then reads the getter back into the switch. Symbols are drawn in a palette
 * colour, so they are made again when the palette changes. Two static helpers word the path for
 * its presence and add folders to the preferences.
 */
#include "ui/settings/FolderRow.h"

#include "stores/Preferences.h"
#include "ui/panel/ElidedLabel.h"
#include "ui/panel/PanelFonts.h"
#include "ui/panel/ProtectionSwitch.h"
#include "ui/panel/ToneLabel.h"
#include "ui/symbols/Symbols.h"
#include "ui/theme/SystemColors.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int rowPaddingH = 12;
constexpr int rowPaddingV = 7;
constexpr int textSpacing = 1;
constexpr int trailingMinimumGap = 8;

// The decorative symbol at the leading edge, painted in the secondary shade and not announced.
class SymbolLabel : public QLabel
{
public:
    SymbolLabel(const QString& symbol, QWidget* parent) : QLabel(parent), m_symbol(symbol)
    {
        setFixedWidth(FolderRow::symbolWidth);
        setAlignment(Qt::AlignCenter);
        paint();
    }

protected:
    void changeEvent(QEvent* event) override
    {
        QLabel::changeEvent(event);
        // The pixmap has the colour drawn into it, so a new palette shows only after it is painted
        // again.
        if (event->type() == QEvent::PaletteChange)
            paint();
    }

private:
    void paint()
    {
        // Drawing at the screen's pixel ratio keeps the symbol sharp on high-density displays.
        const qreal ratio = devicePixelRatioF();
        QPixmap pixmap = Symbols::pixmap(m_symbol, QSize(FolderRow::symbolSize, FolderRow::symbolSize),
                                         SystemColors::secondary(palette()), ratio);
        setPixmap(pixmap);
    }

    QString m_symbol;
};

} // namespace

// A binding takes precedence: when both it and onRemove are given, only the switch is made. The
// arguments are moved into the members, so the body has to use m_binding and m_onRemove.
FolderRow::FolderRow(const QString& symbol, const QString& title, const QString& path,
                     std::optional<Binding> isOn, Presence presence, std::function<void()> onRemove,
                     QWidget* parent)
    : QWidget(parent), m_symbol(symbol), m_title(title), m_path(path), m_presence(presence),
      m_binding(std::move(isOn)), m_onRemove(std::move(onRemove))
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(rowPaddingH, rowPaddingV, rowPaddingH, rowPaddingV);
    row->setSpacing(spacing);
    row->addWidget(new SymbolLabel(symbol, this), 0, Qt::AlignVCenter);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(textSpacing);
    m_titleLabel = new ToneLabel(title, ToneLabel::Tone::primary, this);
    m_titleLabel->setAccessibleName(title);
    // Only a missing folder gets the warning tone; a waiting one looks like a present one apart
    // from its text. Eliding in the middle keeps both the start and the last part of a long path
    // readable.
    m_pathLabel =
        new ElidedLabel(presence == Presence::missing ? ToneLabel::Tone::warning : ToneLabel::Tone::secondary,
                        Qt::ElideMiddle, this);
    m_pathLabel->setFont(PanelFonts::caption(font()));
    m_pathLabel->setFullText(pathText(path, presence));
    texts->addWidget(m_titleLabel);
    texts->addWidget(m_pathLabel);
    row->addLayout(texts, 1);
    row->addSpacing(trailingMinimumGap);

    if (m_binding) {
        m_toggle = new ProtectionSwitch(this);
        m_toggle->setText(title);
        m_toggle->setAccessibleName(title);
        connect(m_toggle, &QAbstractButton::toggled, this, [this](bool on) {
            m_binding->set(on);
            // The setter may not take the value; the switch shows what holds.
            refresh();
        });
        row->addWidget(m_toggle, 0, Qt::AlignVCenter);
        // Sets the first state with signals blocked, so the connection above does not write it
        // back to the binding.
        refresh();
    } else if (m_onRemove) {
        m_remove = new QToolButton(this);
        m_remove->setAutoRaise(true);
        paintRemoveIcon();
        m_remove->setIconSize(QSize(symbolSize, symbolSize));
        m_remove->setToolButtonStyle(Qt::ToolButtonIconOnly);
        m_remove->setText(tr("Remove"));
        m_remove->setToolTip(tr("Stop watching %1").arg(title));
        m_remove->setAccessibleName(m_remove->toolTip());
        m_remove->setCursor(Qt::PointingHandCursor);
        connect(m_remove, &QToolButton::clicked, this, [this] {
            if (m_onRemove)
                m_onRemove();
        });
        row->addWidget(m_remove, 0, Qt::AlignVCenter);
    }
}

void FolderRow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        paintRemoveIcon();
}

void FolderRow::paintRemoveIcon()
{
    if (m_remove)
        m_remove->setIcon(Symbols::icon(QStringLiteral("minus.circle"), SystemColors::secondary(palette())));
}

// Does nothing for a row without a switch.
void FolderRow::refresh()
{
    if (!m_toggle || !m_binding)
        return;
    // Without this, a refused change would echo: the user switches on, the setter declines, get()
    // returns false, and setChecked(false) would call the setter again with false.
    const QSignalBlocker blocker(m_toggle);
    m_toggle->setChecked(m_binding->get());
    // Called by hand because the blocked signals announce no change.
    updateToggleHelp();
}

// Names what a click would do, not the current state. Needs the switch to exist, which refresh has
// checked.
void FolderRow::updateToggleHelp()
{
    m_toggle->setToolTip(m_toggle->isChecked() ? tr("Stop watching %1").arg(m_title)
                                               : tr("Watch %1").arg(m_title));
}

QString FolderRow::pathText(const QString& path, Presence presence)
{
    switch (presence) {
    case Presence::present:
        return path;
    case Presence::waiting:
        return tr("%1 (made with the first screenshot)").arg(path);
    case Presence::missing:
        return tr("%1 (not found)").arg(path);
    }
    // Reached only for a value outside the enumerators; the switch has no default, so compilers
    // can warn when a new one is not handled.
    return path;
}

void FolderRow::addExtraFolders(Preferences& preferences, const QStringList& paths)
{
    // All paths go in with a single edit, in the order given. The lambda holds them by reference,
    // so it must run before this call returns.
    preferences.editExtraFolders([&paths](QStringList& folders) { folders.append(paths); });
}
