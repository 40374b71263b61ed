#include "ui/tray/MenuBarIcon.h"

#include "engine/ShieldEngine.h"
#include "stores/Preferences.h"
#include "ui/symbols/Symbols.h"

#include <QCoreApplication>
#include <QPainter>
#include <QTimer>

#include <array>
#include <cmath>

const QColor MenuBarIcon::symbolColor = QColor(0xF2, 0xF2, 0xF2);
const QColor MenuBarIcon::rimColor = QColor(0x1C, 0x1C, 0x1E, 0xB0);
const QList<int> MenuBarIcon::sizes = {16, 22, 24, 32, 48, 64};

namespace {

// The lift of each bounce frame: up quickly, down, and a small second hop, like a dropped ball.
constexpr std::array<qreal, MenuBarIcon::bounceFrameCount> bounceLifts = {0.55, 1.0, 0.75, 0.3,
                                                                          0.0,  0.3, 0.0};

// The symbol fills this much of the picture; the rest is the room the bounce lifts it through.
constexpr qreal symbolShare = 0.86;

} // namespace

MenuBarIcon::MenuBarIcon(ShieldEngine& engine, QObject* parent) : QObject(parent), m_engine(engine)
{
    m_frameTimer = new QTimer(this);
    m_frameTimer->setInterval(bounceFrameMs);
    connect(m_frameTimer, &QTimer::timeout, this, &MenuBarIcon::nextFrame);

    m_catchCount = m_engine.catchCount();
    m_symbolName = symbolName();
    m_accessibilityValue = accessibilityValue();
    connect(&m_engine.preferences(), &Preferences::isPausedChanged, this, &MenuBarIcon::refresh);
    connect(&m_engine, &ShieldEngine::activeScansChanged, this, &MenuBarIcon::refresh);
    connect(&m_engine, &ShieldEngine::protectionLevelChanged, this, &MenuBarIcon::refresh);
    connect(&m_engine, &ShieldEngine::catchCountChanged, this, &MenuBarIcon::onCatchCountChanged);
}

MenuBarIcon::~MenuBarIcon() = default;

QString MenuBarIcon::symbolName() const
{
    if (m_engine.preferences().isPaused())
        return QStringLiteral("shield.slash");
    if (m_engine.activeScans() > 0)
        return QStringLiteral("shield.lefthalf.filled");
    return QStringLiteral("shield");
}

QString MenuBarIcon::accessibilityLabel()
{
    return QCoreApplication::translate("MenuBarIcon", "Kelvane");
}

QString MenuBarIcon::accessibilityValue() const
{
    if (m_engine.activeScans() > 0)
        return QCoreApplication::translate("MenuBarIcon", "Checking an image");
    return title(m_engine.protectionLevel());
}

bool MenuBarIcon::isBouncing() const
{
    return m_frame >= 0;
}

qreal MenuBarIcon::bounceLift() const
{
    return m_frame >= 0 ? bounceLifts[size_t(m_frame)] : 0.0;
}

QImage MenuBarIcon::image(int side) const
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // One pixel of rim on each side, and the symbol inside it.
    const int symbolSide = qMax(1, int(std::lround(side * symbolShare)) - 2);
    const QPixmap symbol = Symbols::pixmap(m_symbolName, QSize(symbolSide, symbolSide), symbolColor);
    const QPixmap rim = Symbols::pixmap(m_symbolName, QSize(symbolSide, symbolSide), rimColor);
    if (symbol.isNull() || rim.isNull())
        return image;
    // At rest the symbol sits a little low, centred across; the bounce lifts it to the top.
    const int room = side - symbolSide - 2;
    const int x = (side - symbolSide) / 2;
    const int y = 1 + int(std::lround(room * 0.75 * (1.0 - bounceLift())));
    QPainter painter(&image);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0)
                painter.drawPixmap(x + dx, y + dy, rim);
    painter.drawPixmap(x, y, symbol);
    return image;
}

QList<QImage> MenuBarIcon::images() const
{
    QList<QImage> all;
    for (const int side : sizes)
        all.append(image(side));
    return all;
}

void MenuBarIcon::refresh()
{
    const QString symbol = symbolName();
    const QString value = accessibilityValue();
    if (symbol == m_symbolName && value == m_accessibilityValue)
        return;
    const bool newSymbol = symbol != m_symbolName;
    m_symbolName = symbol;
    m_accessibilityValue = value;
    Q_EMIT appearanceChanged();
    if (newSymbol)
        Q_EMIT frameChanged();
}

void MenuBarIcon::onCatchCountChanged()
{
    const int count = m_engine.catchCount();
    if (count == m_catchCount)
        return;
    m_catchCount = count;
    // A catch during a bounce starts it again from the first frame: one bounce per catch.
    m_frame = 0;
    m_frameTimer->start();
    Q_EMIT bounceStarted();
    Q_EMIT frameChanged();
}

void MenuBarIcon::nextFrame()
{
    if (++m_frame >= bounceFrameCount) {
        m_frame = -1;
        m_frameTimer->stop();
    }
    Q_EMIT frameChanged();
}
