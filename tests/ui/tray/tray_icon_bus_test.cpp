// The tray icon on a private session bus, read and driven as a tray host does: the item registers
// with the desktop's watcher, also with one that starts after the icon (the login race) or comes
// back after leaving; its properties, its tooltip and its Activate reach the owner; its menu works
// through dbusmenu. A real engine over temporary stores stands behind it.

#include "engine/ShieldEngine.h"
#include "harness/EngineHarness.h"
#include "harness/WindowGrabs.h"
#include "stores/Preferences.h"
#include "support/TestStatusNotifierWatcher.h"
#include "support/TrayBus.h"
#include "ui/tray/DBusMenuExporter.h"
#include "ui/tray/DBusMenuTypes.h"
#include "ui/tray/MenuBarIcon.h"
#include "ui/tray/StatusNotifierItem.h"
#include "ui/tray/StatusNotifierTypes.h"
#include "ui/tray/TrayIcon.h"

#include <QAction>
#include <QDBusArgument>
#include <QDBusObjectPath>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>

#include <gtest/gtest.h>

using namespace EngineTest;
using namespace TrayTest;

namespace {

const QString itemInterface = QStringLiteral("org.kde.StatusNotifierItem");

class TrayIconTest : public ::testing::Test
{
protected:
    void SetUp() override { harness.makeEngine(); }

    // A watcher with a fresh connection name, started.
    std::unique_ptr<TestStatusNotifierWatcher> startWatcher(bool hostRegistered = true)
    {
        auto watcher = std::make_unique<TestStatusNotifierWatcher>(
            QStringLiteral("watcher-%1").arg(++watcherCount), hostRegistered);
        EXPECT_TRUE(watcher->start());
        return watcher;
    }

    std::unique_ptr<TrayIcon> makeTray()
    {
        return std::make_unique<TrayIcon>(harness.engine(), QDBusConnection::sessionBus());
    }

    static bool registered(const TrayIcon& tray)
    {
        return tray.item()->registration() == StatusNotifierItem::Registration::registered;
    }

    QVariant itemProperty(const TrayIcon& tray, const QString& name)
    {
        return property(tray.item()->serviceName(), StatusNotifierItem::objectPath, itemInterface, name);
    }

    EngineHarness harness;
    int watcherCount = 0;
};

TEST_F(TrayIconTest, RegistersItsItemWithTheWatcher)
{
    auto watcher = startWatcher();
    auto tray = makeTray();

    ASSERT_TRUE(waitFor([&] { return tray->isVisibleSomewhere(); }));
    EXPECT_TRUE(registered(*tray));
    ASSERT_EQ(watcher->registeredItems(), QStringList{tray->item()->serviceName()});
    EXPECT_TRUE(tray->item()->serviceName().startsWith(u"org.kde.StatusNotifierItem-"));
    EXPECT_EQ(watcher->registeringSenders().first(), QDBusConnection::sessionBus().baseService());
    // With a watcher on the bus, Qt's own tray icon is never made: it would register a second item.
    EXPECT_EQ(tray->fallbackIcon(), nullptr);
}

// The login race: the panel (and its watcher) comes up after Kelvane. The icon must still appear,
// and again when the panel restarts.
TEST_F(TrayIconTest, AWatcherThatStartsLaterStillReceivesTheItem)
{
    auto tray = makeTray();
    QSignalSpy visibility(tray.get(), &TrayIcon::visibleSomewhereChanged);
    EXPECT_EQ(tray->item()->registration(), StatusNotifierItem::Registration::noWatcher);
    // No watcher and no X11 tray here (offscreen): nothing shows the icon yet, the X11 icon waits.
    EXPECT_FALSE(tray->isVisibleSomewhere());
    ASSERT_NE(tray->fallbackIcon(), nullptr);
    EXPECT_TRUE(tray->fallbackIcon()->isVisible());

    auto first = startWatcher();
    ASSERT_TRUE(waitFor([&] { return tray->isVisibleSomewhere(); }));
    EXPECT_EQ(first->registeredItems(), QStringList{tray->item()->serviceName()});
    EXPECT_FALSE(tray->fallbackIcon()->isVisible());
    EXPECT_EQ(visibility.count(), 1);

    first->stop();
    ASSERT_TRUE(waitFor([&] { return !tray->isVisibleSomewhere(); }));
    EXPECT_EQ(tray->item()->registration(), StatusNotifierItem::Registration::noWatcher);
    EXPECT_TRUE(tray->fallbackIcon()->isVisible());

    auto second = startWatcher();
    ASSERT_TRUE(waitFor([&] { return tray->isVisibleSomewhere(); }));
    EXPECT_EQ(second->registeredItems(), QStringList{tray->item()->serviceName()});
    EXPECT_FALSE(tray->fallbackIcon()->isVisible());
    EXPECT_EQ(visibility.count(), 3);
}

// A watcher with no host draws nothing: the icon counts as shown only once a host registers.
TEST_F(TrayIconTest, CountsAsShownOnlyWhileTheWatcherHasAHost)
{
    auto watcher = startWatcher(/*hostRegistered=*/false);
    auto tray = makeTray();
    ASSERT_TRUE(waitFor([&] { return registered(*tray); }));
    settle(50);
    EXPECT_FALSE(tray->isVisibleSomewhere());

    watcher->setHostRegistered(true);
    ASSERT_TRUE(waitFor([&] { return tray->isVisibleSomewhere(); }));
    watcher->setHostRegistered(false);
    ASSERT_TRUE(waitFor([&] { return !tray->isVisibleSomewhere(); }));
}

TEST_F(TrayIconTest, ItsPropertiesReadOverTheBus)
{
    auto watcher = startWatcher();
    auto tray = makeTray();
    ASSERT_TRUE(waitFor([&] { return registered(*tray); }));

    const QVariantMap all =
        allProperties(tray->item()->serviceName(), StatusNotifierItem::objectPath, itemInterface);
    EXPECT_EQ(all.value("Category").toString(), "ApplicationStatus");
    EXPECT_EQ(all.value("Status").toString(), "Active");
    EXPECT_EQ(all.value("Title").toString(), "Kelvane");
    EXPECT_FALSE(all.value("Id").toString().isEmpty());
    EXPECT_FALSE(all.value("ItemIsMenu").toBool());
    EXPECT_EQ(qdbus_cast<QDBusObjectPath>(all.value("Menu")).path(), TrayIcon::menuPath);

    const auto icons = qdbus_cast<StatusNotifierIconList>(itemProperty(*tray, "IconPixmap"));
    ASSERT_EQ(icons.size(), MenuBarIcon::sizes.size());
    for (const StatusNotifierIcon& icon : icons) {
        EXPECT_TRUE(MenuBarIcon::sizes.contains(icon.width));
        EXPECT_EQ(icon.height, icon.width);
        EXPECT_EQ(icon.data.size(), icon.width * icon.height * 4);
    }

    const auto toolTip = qdbus_cast<StatusNotifierToolTip>(itemProperty(*tray, "ToolTip"));
    EXPECT_EQ(toolTip.title, "Kelvane");
    EXPECT_EQ(toolTip.text, title(harness.engine().protectionLevel()));

    // Hosts read the interface from the introspection.
    const QString xml = introspect(tray->item()->serviceName(), StatusNotifierItem::objectPath);
    for (const char* piece :
         {"org.kde.StatusNotifierItem", "name=\"IconPixmap\" type=\"a(iiay)\"",
          "name=\"ToolTip\" type=\"(sa(iiay)ss)\"", "name=\"Activate\"", "name=\"NewIcon\""})
        EXPECT_TRUE(xml.contains(QLatin1String(piece))) << piece;
}

TEST_F(TrayIconTest, TheToolTipAndIconFollowTheEngine)
{
    auto watcher = startWatcher();
    auto tray = makeTray();
    ASSERT_TRUE(waitFor([&] { return registered(*tray); }));
    const QString service = tray->item()->serviceName();
    SignalCounter newToolTip(service, StatusNotifierItem::objectPath, itemInterface, "NewToolTip");
    SignalCounter newIcon(service, StatusNotifierItem::objectPath, itemInterface, "NewIcon");

    harness.engine().preferences().setIsPaused(true);
    ASSERT_TRUE(waitFor([&] { return newToolTip.count() >= 1 && newIcon.count() >= 1; }));
    EXPECT_EQ(qdbus_cast<StatusNotifierToolTip>(itemProperty(*tray, "ToolTip")).text, "Paused");
}

TEST_F(TrayIconTest, ActivateReportsWhereTheHostSaysItWas)
{
    auto watcher = startWatcher();
    auto tray = makeTray();
    ASSERT_TRUE(waitFor([&] { return registered(*tray); }));
    QSignalSpy activated(tray.get(), &TrayIcon::activated);

    struct Case
    {
        int x, y;
        QRect anchor;
    };
    const Case cases[] = {
        {.x = 1800, .y = 12, .anchor = QRect(1800, 12, 1, 1)},
        // Hosts that do not know where the click was send (0, 0): no anchor.
        {.x = 0, .y = 0, .anchor = QRect()},
    };
    for (const Case& c : cases) {
        const QDBusMessage reply = call(tray->item()->serviceName(), StatusNotifierItem::objectPath,
                                        itemInterface, "Activate", {c.x, c.y});
        ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << qPrintable(reply.errorMessage());
        ASSERT_TRUE(waitFor([&] { return !activated.isEmpty(); }));
        EXPECT_EQ(activated.takeFirst().at(0).toRect(), c.anchor);
    }
}

// The host draws the tray's menu from dbusmenu at the item's Menu path and reports clicks there.
TEST_F(TrayIconTest, ItsMenuWorksThroughDBusMenu)
{
    auto watcher = startWatcher();
    auto tray = makeTray();
    QAction settings(QStringLiteral("Settings..."));
    QAction updates(QStringLiteral("Check for Updates..."));
    tray->addCommands({&settings, &updates});
    ASSERT_TRUE(waitFor([&] { return registered(*tray); }));

    const QString service = tray->item()->serviceName();
    const QString menuPath = qdbus_cast<QDBusObjectPath>(itemProperty(*tray, "Menu")).path();
    const QDBusMessage reply =
        call(service, menuPath, DBusMenuExporter::interfaceName, "GetLayout", {0, -1, QStringList()});
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << qPrintable(reply.errorMessage());
    const auto root = qdbus_cast<DBusMenuLayoutItem>(reply.arguments().at(1));

    QStringList shown;
    QHash<QString, int> ids;
    for (const DBusMenuLayoutItem& child : root.children) {
        if (!child.properties.value("visible", true).toBool())
            continue;
        const QString label = child.properties.value("type").toString() == u"separator"
                                  ? QStringLiteral("--")
                                  : child.properties.value("label").toString();
        shown.append(label);
        ids.insert(label, child.id);
    }
    EXPECT_EQ(shown, (QStringList{"Show Kelvane", "--", "Settings...", "Check for Updates...", "--",
                                  "Quit Kelvane"}));

    QSignalSpy activated(tray.get(), &TrayIcon::activated);
    QSignalSpy quit(tray.get(), &TrayIcon::quitRequested);
    QSignalSpy settingsTriggered(&settings, &QAction::triggered);
    const auto click = [&](const QString& label) {
        // As hosts do: Event expects no answer.
        QDBusMessage event =
            QDBusMessage::createMethodCall(service, menuPath, DBusMenuExporter::interfaceName, "Event");
        event.setArguments(
            {ids.value(label), QStringLiteral("clicked"), QVariant::fromValue(QDBusVariant(QString())), 0u});
        ASSERT_TRUE(hostConnection().send(event));
    };
    click("Show Kelvane");
    ASSERT_TRUE(waitFor([&] { return activated.size() == 1; }));
    EXPECT_TRUE(activated.first().at(0).toRect().isNull());
    click("Settings...");
    ASSERT_TRUE(waitFor([&] { return settingsTriggered.size() == 1; }));
    click("Quit Kelvane");
    ASSERT_TRUE(waitFor([&] { return quit.size() == 1; }));
}

// The menu as an X11 tray shows it (hosts draw the same items themselves), in English and in
// German, whose texts are the longest.
TEST_F(TrayIconTest, GrabsOfTheMenu)
{
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("de")}) {
        std::optional<UiTest::ScopedLanguage> translated;
        if (language != u"en") {
            translated.emplace(language);
            ASSERT_TRUE(translated->isLoaded());
        }
        auto tray = makeTray();
        QAction settings(QCoreApplication::translate("AppMenuCommands", "Settings..."));
        QAction updates(QCoreApplication::translate("AppMenuCommands", "Check for Updates..."));
        tray->addCommands({&settings, &updates});
        QMenu& menu = *tray->menu();
        for (QAction* action : menu.actions())
            if (!action->isSeparator())
                EXPECT_FALSE(action->text().isEmpty());
        menu.adjustSize();
        UiTest::grab(menu, QStringLiteral("tray-menu-%1").arg(language));
        menu.hide();
    }
}

} // namespace
