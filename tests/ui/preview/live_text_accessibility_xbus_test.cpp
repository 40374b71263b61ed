// What the Live Text overlay tells screen readers, with Qt's accessibility bridge really on (an X
// server and a session bus with the accessibility bus on it): each event is sent as the
// class the bridge reads it as, since the bridge casts it to that class by its type.

#include "ui/preview/LiveTextOverlay.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Before the application is made: the bridge then talks to the accessibility bus without waiting
// for a screen reader to ask for it.
const bool bridgeAlwaysOn = qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");

struct Told
{
    QAccessible::Event type;
    // Whether the event is of the class its type calls for.
    bool rightClass = false;
    QString removed;
    QString inserted;
    int start = -1;
    int end = -1;
};

QList<Told>& told()
{
    static QList<Told> events;
    return events;
}

// Stands in for the bridge while a test listens.
void record(QAccessibleEvent* event)
{
    Told entry{event->type()};
    if (const auto* update = dynamic_cast<QAccessibleTextUpdateEvent*>(event)) {
        entry.rightClass = event->type() == QAccessible::TextUpdated;
        entry.removed = update->textRemoved();
        entry.inserted = update->textInserted();
    } else if (const auto* selection = dynamic_cast<QAccessibleTextSelectionEvent*>(event)) {
        entry.rightClass = event->type() == QAccessible::TextSelectionChanged;
        entry.start = selection->selectionStart();
        entry.end = selection->selectionEnd();
    }
    told().append(entry);
}

std::shared_ptr<const LiveTextAnalysis> analysis(const QString& text)
{
    return std::make_shared<const LiveTextAnalysis>(
        QList<OCRLine>{OCRLine(text, QRectF(10, 10, 20 * qreal(text.size()), 24))});
}

TEST(LiveTextAccessibility, ScreenReadersAreToldOfASelectionAndOfNewTextInTheirOwnEvents)
{
    ASSERT_TRUE(bridgeAlwaysOn);
    QWidget canvas;
    canvas.resize(500, 120);
    auto* overlay = new LiveTextOverlay(&canvas);
    overlay->setGeometry(canvas.rect());
    canvas.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
    // The bridge comes on once the accessibility bus is there; a screen reader would start it.
    const QDBusReply<void> started =
        QDBusConnection::sessionBus().interface()->startService(QStringLiteral("org.a11y.Bus"));
    ASSERT_TRUE(started.isValid()) << started.error().message().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000))
        << "the accessibility bridge did not come on";

    overlay->setAnalysis(analysis(QStringLiteral("alpha beta")));
    told().clear();
    QAccessible::installUpdateHandler(record);
    overlay->setSelection({6, 4});
    overlay->setAnalysis(analysis(QStringLiteral("gamma")));
    QAccessible::installUpdateHandler(nullptr);

    ASSERT_EQ(told().size(), 2);
    EXPECT_EQ(told().at(0).type, QAccessible::TextSelectionChanged);
    EXPECT_TRUE(told().at(0).rightClass);
    EXPECT_EQ(told().at(0).start, 6);
    EXPECT_EQ(told().at(0).end, 10);
    EXPECT_EQ(told().at(1).type, QAccessible::TextUpdated);
    ASSERT_TRUE(told().at(1).rightClass) << "a text update sent as a plain QAccessibleEvent";
    EXPECT_EQ(told().at(1).removed, QStringLiteral("alpha beta"));
    EXPECT_EQ(told().at(1).inserted, QStringLiteral("gamma"));
}

} // namespace
