// Revealing an entry's file through the desktop's file manager on a private session bus: the
// engine's own file manager asks org.freedesktop.FileManager1 to show the file, and opens the
// file's folder when the file manager refuses. The file manager here is the test's own, on a
// connection of its own.

#include "platform/DBusFileManager.h"
#include "stores/Journal.h"
#include "harness/EngineHarness.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QDesktopServices>
#include <QObject>
#include <QScopeGuard>
#include <QUrl>

#include <gtest/gtest.h>

using namespace EngineTest;

namespace {

// Runs an engine against a session bus on which the test itself owns the file manager's service
// name, and checks what the engine asks of it. A call to reveal an entry travels over the bus to a
// virtual object that records the arguments and answers with success or an error. A URL handler
// for the file scheme catches what the engine opens when it is refused. The object and the service
// name must be registered before the engine reveals anything.
class TestFileManager final : public QDBusVirtualObject
{
public:
    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override
    {
        if (message.interface() != DBusFileManager::interfaceName || message.member() != "ShowItems")
            return false;
        // Recorded before the reply goes out, so the call is already in the list when the engine
        // reacts to the answer, refusals included.
        calls.append(message.arguments());
        connection.send(refuses ? message.createErrorReply(QDBusError::Failed, "no window")
                                : message.createReply());
        return true;
    }

    QList<QVariantList> calls;
    bool refuses = false;
};

class FolderOpener final : public QObject
{
    Q_OBJECT
public Q_SLOTS:
    void open(const QUrl& url) { opened.append(url); }

public:
    QList<QUrl> opened;
};

TEST(RevealBusTest, AsksTheFileManagerAndFallsBackToTheFolder)
{
    QDBusConnection service = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "file-manager");
    ASSERT_TRUE(service.isConnected());
    TestFileManager fileManager;
    // The object is registered before the name, so a caller that finds the service finds its
    // object too.
    ASSERT_TRUE(service.registerVirtualObject(DBusFileManager::objectPath, &fileManager));
    ASSERT_TRUE(service.registerService(DBusFileManager::serviceName));
    FolderOpener opener;
    // The slot is looked up by its name at run time, which is why FolderOpener needs Q_OBJECT and
    // a slot.
    QDesktopServices::setUrlHandler("file", &opener, "open");
    // Declared after fileManager and opener, so it runs before they are destroyed and neither Qt
    // nor the bus connection keeps a pointer to a dead object.
    const auto cleanUp = qScopeGuard([&] {
        QDesktopServices::unsetUrlHandler("file");
        service.unregisterObject(DBusFileManager::objectPath);
        service.unregisterService(DBusFileManager::serviceName);
    });

    EngineHarness harness;
    harness.recognizer->setLines(secretLines());
    ShieldEngine::Dependencies dependencies = harness.dependencies();
    dependencies.fileManager = nullptr;
    ShieldEngine& engine = harness.makeEngine(std::move(dependencies));
    // A name that must be escaped in a URI.
    const QString path = harness.screenshotFolder() + "/Shot 1 #2.png";
    writeFile(path, encode(screenshot(), "PNG"));
    ASSERT_TRUE(waitFor([&] { return engine.catchCount() == 1 && engine.activeScans() == 0; }));
    const JournalEntry entry = engine.journal().entries().first();

    engine.revealInFileManager(entry);
    ASSERT_TRUE(waitFor([&] { return fileManager.calls.size() == 1; }));
    const QVariantList arguments = fileManager.calls.first();
    ASSERT_EQ(arguments.size(), 2);
    // The space must arrive as %20 and the # as %23; a bare # would start a fragment and cut the
    // path short at "Shot 1 ".
    EXPECT_EQ(arguments.at(0).toStringList(),
              QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)});
    EXPECT_EQ(QUrl(arguments.at(0).toStringList().value(0)).toLocalFile(), path);
    EXPECT_EQ(arguments.at(1).toString(), QString());
    // Gives a wrongly opened folder time to show up before the list is checked for being empty.
    settle(100);
    EXPECT_TRUE(opener.opened.isEmpty());

    fileManager.refuses = true;
    engine.revealInFileManager(entry);
    ASSERT_TRUE(waitFor([&] { return opener.opened.size() == 1; }));
    EXPECT_EQ(opener.opened.first(), QUrl::fromLocalFile(harness.screenshotFolder()));
}

} // namespace

#include "shield_engine_reveal_bus_test.moc"
