// The desktop's animation setting over a real session bus, with a portal of the test's own on
// another connection, and KDE's kdeglobals files in a temporary folder.

#include "platform/DesktopMotionSettings.h"
#include "platform/portal-settings/TestPortalSettings.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

// References: the library's strings may not be made yet while this file's globals are.
const QString& gnome = DesktopMotionSettings::animationNamespace;
const QString& animations = DesktopMotionSettings::animationKey;

// Writes `text` (nothing: no file) as kdeglobals under `dir`/`name`, and returns its path.
QString kdeGlobals(const QTemporaryDir& dir, const QString& name, const std::optional<QString>& text)
{
    const QString path = dir.filePath(name);
    if (text) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text->toUtf8());
    }
    return path;
}

} // namespace

TEST(DesktopMotionSettingsBusTest, TheDesktopsAnswersCombine)
{
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected());
    const QString instant = u"[General]\nfoo=1\n\n[KDE]\nAnimationDurationFactor=0\n"_s;
    const struct
    {
        const char* what;
        int portalVersion; // 0: no portal on the bus
        std::optional<bool> enableAnimations;
        std::optional<QString> userKde;
        std::optional<QString> systemKde;
        std::optional<bool> reduces;
    } cases[] = {
        {"the portal without the key", 2, {}, {}, {}, std::nullopt},
        {"nothing anywhere", 0, {}, {}, {}, std::nullopt},
        {"GNOME animations on", 2, true, {}, {}, false},
        {"GNOME animations off", 2, false, {}, {}, true},
        {"an older portal with Read only", 1, false, {}, {}, true},
        {"an older portal, animations on", 1, true, {}, {}, false},
        {"KDE set to instant", 0, {}, instant, {}, true},
        {"KDE slower than usual", 0, {}, u"[KDE]\nAnimationDurationFactor=2\n"_s, {}, false},
        {"KDE's file without the speed", 0, {}, u"[KDE]\nSingleClick=false\n"_s, {}, std::nullopt},
        {"the system's file when the user's says nothing", 0, {}, u"[KDE]\n"_s, instant, true},
        {"the user's file before the system's",
         0,
         {},
         u"[KDE]\nAnimationDurationFactor=0.5\n"_s,
         instant,
         false},
        {"either one asking is enough", 2, true, instant, {}, true},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        std::optional<TestPortalSettings> portal;
        if (c.portalVersion > 0) {
            portal.emplace(u"portal-%1"_s.arg(index++), c.portalVersion);
            if (c.enableAnimations)
                portal->set(gnome, animations, *c.enableAnimations);
            ASSERT_TRUE(portal->start());
        }
        DesktopMotionSettings settings(
            QDBusConnection::sessionBus(),
            {kdeGlobals(dir, u"user"_s, c.userKde), kdeGlobals(dir, u"system"_s, c.systemKde)});
        QList<std::optional<bool>> told;
        QObject::connect(&settings, &MotionSettings::reducesMotionChanged, &settings,
                         [&] { told.append(settings.reducesMotion()); });
        if (portal && c.enableAnimations) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return settings.reducesMotion() == c.reduces; }));
        } else if (portal) {
            // Nothing may come of the portal's answer: a change sent after it tells when it is in.
            ASSERT_TRUE(QTest::qWaitFor([&] { return portal->reads() == 1; }));
            portal->change(gnome, animations, false);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !told.isEmpty(); }));
            EXPECT_EQ(told, (QList<std::optional<bool>>{true})) << "the unanswered read changed nothing";
            continue;
        }
        // Without a portal the file decides at once.
        EXPECT_EQ(settings.reducesMotion(), c.reduces);
    }
}

TEST(DesktopMotionSettingsBusTest, APortalChangeWhileRunningIsFollowed)
{
    TestPortalSettings portal(u"portal-changes"_s, 2);
    portal.set(gnome, animations, true);
    ASSERT_TRUE(portal.start());
    DesktopMotionSettings settings(QDBusConnection::sessionBus(), {});
    ASSERT_TRUE(QTest::qWaitFor([&] { return settings.reducesMotion() == false; }));
    QList<std::optional<bool>> told;
    QObject::connect(&settings, &MotionSettings::reducesMotionChanged, &settings,
                     [&] { told.append(settings.reducesMotion()); });

    // Changes of other settings in between must not count: had they been taken for the animation
    // setting, more changes would have been told. Signals arrive in the order they were sent, so
    // once the last one is in, so are the others.
    const struct
    {
        QString group;
        QString key;
        QVariant value;
    } changes[] = {
        {gnome, animations, false}, {gnome, u"cursor-blink"_s, true}, {u"org.example"_s, animations, true},
        {gnome, animations, false}, {gnome, animations, true},
    };
    for (const auto& change : changes)
        portal.change(change.group, change.key, change.value);
    ASSERT_TRUE(QTest::qWaitFor([&] { return told.size() >= 2; }));
    EXPECT_EQ(told, (QList<std::optional<bool>>{true, false}));
    EXPECT_EQ(settings.reducesMotion(), false);
}

TEST(DesktopMotionSettingsTest, KdeGlobalsIsReadByGroupAndKey)
{
    const struct
    {
        const char* text;
        std::optional<bool> reduces;
    } cases[] = {
        {"[KDE]\nAnimationDurationFactor=0\n", true},
        {"[KDE]\nAnimationDurationFactor=0.0\n", true},
        {"[KDE]\n  AnimationDurationFactor = 0 \n", true},
        {"[KDE]\nAnimationDurationFactor[$i]=0\n", true},
        {"[KDE]\nAnimationDurationFactor=0.25\n", false},
        {"[KDE]\nAnimationDurationFactor=0\nAnimationDurationFactor=1\n", false},
        {"[KDE]\nAnimationDurationFactor=\n", std::nullopt},
        {"[General]\nAnimationDurationFactor=0\n", std::nullopt},
        {"[KDE]\nLookAndFeelPackage=x\n[WM]\nAnimationDurationFactor=0\n", std::nullopt},
        {"[KDE][Extra]\nAnimationDurationFactor=0\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesktopMotionSettings::kdeReducesMotion(QString::fromUtf8(c.text)), c.reduces) << c.text;
}
