// The dbusmenu exporter read as a tray host reads it: the layout of a QMenu with every kind of
// item, property filters and depths, clicks, menus that change, and menus filled as they open.

#include "harness/EngineHarness.h"
#include "support/TrayBus.h"
#include "ui/tray/DBusMenuExporter.h"
#include "ui/tray/DBusMenuTypes.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace TrayTest;

namespace {

const QString path = QStringLiteral("/TestMenu");

// The exporter sits on the process's default session connection, while callMenu() and click() send
// from the separate host connection, so requests cross the bus. The menu is declared before the
// exporter, so it is still alive when the exporter is destroyed.
class DBusMenuExporterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The menu is exported while still empty. The tests add their items afterwards, so every
        // layout they read depends on the exporter following the menu.
        exporter = std::make_unique<DBusMenuExporter>(&menu, QDBusConnection::sessionBus(), path);
        ASSERT_TRUE(exporter->isExported());
    }

    QDBusMessage callMenu(const QString& method, const QVariantList& arguments)
    {
        return call(QDBusConnection::sessionBus().baseService(), path, DBusMenuExporter::interfaceName,
                    method, arguments);
    }

    DBusMenuLayoutItem layout(int parent = 0, int depth = -1, const QStringList& names = {})
    {
        // GetLayout takes the parent's id (0 is the root), the depth (-1 for all levels, 0 for the
        // parent alone) and the wanted property names (an empty list for all of them). It answers
        // with the revision and then the layout.
        const QDBusMessage reply = callMenu("GetLayout", {parent, depth, names});
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << qPrintable(reply.errorMessage());
        // EXPECT_EQ does not end the helper, so the size check keeps at(1) in range after a failed
        // call. The caller then gets a default item.
        return reply.arguments().size() == 2 ? qdbus_cast<DBusMenuLayoutItem>(reply.arguments().at(1))
                                             : DBusMenuLayoutItem();
    }

    // Sends the event without waiting for it to be handled, so callers must wait for its effect
    // themselves.
    void click(int id)
    {
        QDBusMessage event = QDBusMessage::createMethodCall(QDBusConnection::sessionBus().baseService(), path,
                                                            DBusMenuExporter::interfaceName, "Event");
        // The argument types must match Event's signature, isvu. The QDBusVariant wrapper makes
        // the data travel as a variant instead of a plain int, and 0u keeps the timestamp
        // unsigned.
        event.setArguments({id, QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(0)), 0u});
        ASSERT_TRUE(hostConnection().send(event));
    }

    QMenu menu;
    std::unique_ptr<DBusMenuExporter> exporter;
};

TEST_F(DBusMenuExporterTest, TheLayoutShowsEveryKindOfItem)
{
    // In Qt a single ampersand marks the mnemonic and a double one is a literal ampersand, so the
    // host should read "Open & Close".
    menu.addAction(QStringLiteral("&Open && Close"));
    menu.addAction(QStringLiteral("snake_case"))->setEnabled(false);
    menu.addSeparator();
    QAction* check = menu.addAction(QStringLiteral("Check"));
    check->setCheckable(true);
    check->setChecked(true);
    // Checkable alone gives a checkmark, as for the item above. Membership in this group,
    // exclusive by default, is what should turn the next one into a radio item.
    auto* group = new QActionGroup(&menu);
    QAction* radio = menu.addAction(QStringLiteral("Radio"));
    radio->setCheckable(true);
    group->addAction(radio);
    menu.addAction(QStringLiteral("Hidden"))->setVisible(false);
    QMenu* sub = menu.addMenu(QStringLiteral("More"));
    sub->addAction(QStringLiteral("Inside"));

    const DBusMenuLayoutItem root = layout();
    EXPECT_EQ(root.id, 0);
    EXPECT_EQ(root.properties.value("children-display").toString(), "submenu");
    // The separator and the hidden item count too. The loop below indexes the children by row, so
    // a wrong count must stop the test here.
    ASSERT_EQ(root.children.size(), 7);

    struct Expected
    {
        const char* name;
        QVariant value;
    };
    // The rows follow the order in which the items were added. Only the listed properties are
    // compared, so an item may carry others.
    const QList<QList<Expected>> expected = {
        {{"label", "Open & Close"}, {"enabled", true}, {"visible", true}},
        // A literal underscore is doubled: hosts read a single one as the mnemonic marker.
        {{"label", "snake__case"}, {"enabled", false}},
        {{"type", "separator"}},
        {{"label", "Check"}, {"toggle-type", "checkmark"}, {"toggle-state", 1}},
        {{"label", "Radio"}, {"toggle-type", "radio"}, {"toggle-state", 0}},
        {{"label", "Hidden"}, {"visible", false}},
        {{"label", "More"}, {"children-display", "submenu"}},
    };
    QSet<int> ids;
    for (qsizetype i = 0; i < expected.size(); ++i) {
        const DBusMenuLayoutItem& item = root.children.at(i);
        ids.insert(item.id);
        // A property missing from the answer reads as an invalid QVariant and fails the
        // comparison, so even "enabled" and "visible" set to true must be sent for the first item.
        for (const Expected& e : expected.at(i))
            EXPECT_EQ(item.properties.value(e.name), e.value) << "item " << i << ": " << e.name;
    }
    // The set drops duplicates, so seven entries mean seven distinct ids. Id 0 is reserved for the
    // root.
    EXPECT_EQ(ids.size(), 7);
    EXPECT_FALSE(ids.contains(0));
    ASSERT_EQ(root.children.last().children.size(), 1);
    EXPECT_EQ(root.children.last().children.first().properties.value("label").toString(), "Inside");

    // The same items keep their ids from one reading to the next.
    EXPECT_EQ(layout().children.at(3).id, root.children.at(3).id);
}

TEST_F(DBusMenuExporterTest, DepthAndPropertyNamesLimitTheAnswer)
{
    QMenu* sub = menu.addMenu(QStringLiteral("More"));
    sub->addAction(QStringLiteral("Inside"));
    menu.addAction(QStringLiteral("Plain"));

    // Depth 0 gives the root alone. Depth 1 adds its two items but leaves the submenu's own child
    // out.
    EXPECT_TRUE(layout(0, 0).children.isEmpty());
    const DBusMenuLayoutItem one = layout(0, 1);
    ASSERT_EQ(one.children.size(), 2);
    EXPECT_TRUE(one.children.first().children.isEmpty());

    const DBusMenuLayoutItem labelsOnly = layout(0, -1, {"label"});
    // The whole map is compared, so a property that was not asked for fails the test as well.
    EXPECT_EQ(labelsOnly.children.at(1).properties, (QVariantMap{{"label", "Plain"}}));

    // A submenu alone, by its id.
    const DBusMenuLayoutItem subLayout = layout(one.children.first().id);
    ASSERT_EQ(subLayout.children.size(), 1);
    EXPECT_EQ(subLayout.children.first().properties.value("label").toString(), "Inside");

    const QDBusMessage unknown = callMenu("GetLayout", {999, -1, QStringList()});
    EXPECT_EQ(unknown.type(), QDBusMessage::ErrorMessage);

    // The id list is wrapped explicitly so that it travels as an array of ints. Of the two ids
    // asked for, 999 belongs to no item and is left out of the answer without failing the call.
    const QDBusMessage group =
        callMenu("GetGroupProperties",
                 {QVariant::fromValue(QList<int>{one.children.at(1).id, 999}), QStringList{"label"}});
    ASSERT_EQ(group.type(), QDBusMessage::ReplyMessage) << qPrintable(group.errorMessage());
    const auto items = qdbus_cast<DBusMenuItemList>(group.arguments().first());
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first().properties.value("label").toString(), "Plain");

    const QDBusMessage single = callMenu("GetProperty", {one.children.at(1).id, QStringLiteral("label")});
    ASSERT_EQ(single.type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(single.arguments().first().value<QDBusVariant>().variant().toString(), "Plain");
}

TEST_F(DBusMenuExporterTest, AClickTriggersTheActionUnlessItIsDisabled)
{
    QAction* enabled = menu.addAction(QStringLiteral("Go"));
    QAction* disabled = menu.addAction(QStringLiteral("Stay"));
    disabled->setEnabled(false);
    QSignalSpy go(enabled, &QAction::triggered);
    QSignalSpy stay(disabled, &QAction::triggered);
    const DBusMenuLayoutItem root = layout();

    // The disabled item is clicked first on purpose. Messages from one connection arrive in order,
    // so once the second click has triggered "Go", the first has already been delivered and the
    // zero count for "Stay" means something.
    click(root.children.at(1).id);
    click(root.children.at(0).id);
    ASSERT_TRUE(QTest::qWaitFor([&] { return go.size() == 1; }));
    EXPECT_EQ(stay.size(), 0);

    // EventGroup reports the ids it does not know and acts on the others.
    const DBusMenuEvent known{
        .id = root.children.at(0).id, .eventId = "clicked", .data = QDBusVariant(0), .timestamp = 0};
    const DBusMenuEvent unknown{.id = 999, .eventId = "clicked", .data = QDBusVariant(0), .timestamp = 0};
    const QDBusMessage reply =
        callMenu("EventGroup", {QVariant::fromValue(DBusMenuEventList{known, unknown})});
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << qPrintable(reply.errorMessage());
    // Only the unknown id comes back. The known one raises the count from 1 to 2, which is waited
    // for because the action may fire after the reply.
    EXPECT_EQ(qdbus_cast<QList<int>>(reply.arguments().first()), QList<int>{999});
    ASSERT_TRUE(QTest::qWaitFor([&] { return go.size() == 2; }));
}

// A burst of changes is one LayoutUpdated with a newer revision, and the next layout has them.
TEST_F(DBusMenuExporterTest, ChangesAreAnnouncedOncePerBurst)
{
    QAction* first = menu.addAction(QStringLiteral("First"));
    // The first argument of the reply is the revision, kept here to compare with the one the
    // signal carries.
    const uint before = callMenu("GetLayout", {0, -1, QStringList()}).arguments().first().toUInt();
    SignalCounter updated(QDBusConnection::sessionBus().baseService(), path, DBusMenuExporter::interfaceName,
                          "LayoutUpdated");

    // The event loop does not run between these three changes, so they form one burst.
    menu.addAction(QStringLiteral("Second"));
    first->setText(QStringLiteral("Renamed"));
    menu.removeAction(first);
    ASSERT_TRUE(QTest::qWaitFor([&] { return updated.count() == 1; }));
    // Waiting on after the first signal gives a second one time to arrive and be counted.
    EngineTest::settle(50);
    EXPECT_EQ(updated.count(), 1);
    EXPECT_GT(updated.lastArguments().first().toUInt(), before);

    const DBusMenuLayoutItem root = layout();
    ASSERT_EQ(root.children.size(), 1);
    EXPECT_EQ(root.children.first().properties.value("label").toString(), "Second");
}

// Owners that fill the menu as it opens do it on aboutToShow; the host learns that it must read the
// layout again.
TEST_F(DBusMenuExporterTest, AboutToShowLetsTheOwnerFillTheMenu)
{
    int shown = 0;
    QObject::connect(&menu, &QMenu::aboutToShow, [&] {
        // The post-increment lets only the first opening add an item, while shown still counts
        // each one.
        if (shown++ == 0)
            menu.addAction(QStringLiteral("Late"));
    });
    EngineTest::settle(10);

    const QDBusMessage first = callMenu("AboutToShow", {0});
    ASSERT_EQ(first.type(), QDBusMessage::ReplyMessage);
    EXPECT_TRUE(first.arguments().first().toBool());
    EXPECT_EQ(layout().children.size(), 1);
    EngineTest::settle(10);

    // The second opening emits aboutToShow again, so shown reaches 2, but nothing is added and the
    // host is told that no new reading is needed.
    const QDBusMessage second = callMenu("AboutToShow", {0});
    EXPECT_FALSE(second.arguments().first().toBool());
    EXPECT_EQ(shown, 2);
}

TEST_F(DBusMenuExporterTest, ItsIntrospectionNamesTheInterfaceTypes)
{
    const QString xml = introspect(QDBusConnection::sessionBus().baseService(), path);
    // The pieces are matched as literal text, so the signatures and the order of the attributes
    // both count.
    for (const char* piece :
         {"com.canonical.dbusmenu", "type=\"(ia{sv}av)\"", "type=\"a(ia{sv})\"", "type=\"a(isvu)\"",
          "name=\"Version\" type=\"u\"", "name=\"LayoutUpdated\"", "name=\"ItemsPropertiesUpdated\""})
        EXPECT_TRUE(xml.contains(QLatin1String(piece))) << piece;
}

} // namespace
