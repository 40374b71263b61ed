// The session-bus side of the single-instance guard, on a private bus. Each copy of the
// application is played by its own bus connection, so two copies can meet in one test process.

#include "app/SingleInstance.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

class SingleInstanceBus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "needs a session bus";
    }

    // A separate connection to the session bus: its own unique name, like another process.
    QDBusConnection connection()
    {
        const QString name = QStringLiteral("copy%1").arg(m_connections.size());
        m_connections.append(name);
        return QDBusConnection::connectToBus(QDBusConnection::SessionBus, name);
    }

    void TearDown() override
    {
        for (const QString& name : m_connections)
            QDBusConnection::disconnectFromBus(name);
    }

    QTemporaryDir m_lockDir;
    QStringList m_connections;
};

TEST_F(SingleInstanceBus, SecondCopyAsksTheFirstToShowItselfAndStepsAside)
{
    SingleInstance first(connection(), m_lockDir.path());
    QSignalSpy shown(&first, &SingleInstance::activationRequested);
    ASSERT_EQ(first.claim(), SingleInstance::Claim::primary);
    EXPECT_TRUE(first.usesBus());

    SingleInstance second(connection(), m_lockDir.path());
    EXPECT_EQ(second.claim(), SingleInstance::Claim::secondary);
    EXPECT_EQ(shown.count(), 1);
    EXPECT_FALSE(second.usesBus());

    // The name still belongs to the first copy.
    const QString owner =
        QDBusConnection::sessionBus().interface()->serviceOwner(SingleInstance::serviceName);
    EXPECT_EQ(owner, QDBusConnection(m_connections.first()).baseService());
}

// A copy of the same user in another session (another bus, or none) holds the lock: this one may
// own the name on its bus, but must not share the Journal with it.
TEST_F(SingleInstanceBus, ACopyInAnotherSessionOfTheSameUserKeepsTheLock)
{
    SingleInstance elsewhere(QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                           QStringLiteral("other-session")),
                             m_lockDir.path());
    ASSERT_EQ(elsewhere.claim(), SingleInstance::Claim::primary);

    SingleInstance here(connection(), m_lockDir.path());
    EXPECT_EQ(here.claim(), SingleInstance::Claim::secondary);
    EXPECT_FALSE(here.usesBus());
    EXPECT_FALSE(QDBusConnection::sessionBus().interface()->isServiceRegistered(SingleInstance::serviceName));
}

TEST_F(SingleInstanceBus, TheOnlyRunningCopyBeingThisProcessLetsStartUpGoOn)
{
    SingleInstance only(connection(), m_lockDir.path());
    QSignalSpy shown(&only, &SingleInstance::activationRequested);
    EXPECT_EQ(only.claim(), SingleInstance::Claim::primary);
    EXPECT_EQ(only.claim(), SingleInstance::Claim::primary);
    EXPECT_EQ(shown.count(), 0);
}

TEST_F(SingleInstanceBus, ACopyStartedAfterTheFirstHasGoneRuns)
{
    auto first = std::make_unique<SingleInstance>(connection(), m_lockDir.path());
    ASSERT_EQ(first->claim(), SingleInstance::Claim::primary);
    first.reset();
    QDBusConnection::disconnectFromBus(m_connections.first());

    SingleInstance next(connection(), m_lockDir.path());
    EXPECT_EQ(next.claim(), SingleInstance::Claim::primary);
}

} // namespace
