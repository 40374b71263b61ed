#pragma once

// The Preview window ("viewer"): one Journal entry's image, large, in a zoomable canvas. The user
// switches between the redacted image and the original (Tab), zooms, copies the image or the text
// selected in it, and turns selected text into a rule: a black-out rule for values like it or an
// allow rule that never covers it. After a rule is added the entry is scanned again, and the window
// shows the new clean image as soon as it has been written (the entry's revision rises).
//
// The window follows its entry in the Journal: a rewritten clean image is loaded again, a deleted
// entry leaves the window open on a "Screenshot deleted" placeholder, and an entry brought back
// shows again. Images are decoded off the GUI thread, each version once per revision; a window
// closed while a decode or a recognition runs is never touched by its result.
//
// Copies made here are the application's own: they go through the clipboard guard, and Ctrl+C in
// this window also has the guard pass over the clipboard for 2 s, so the copy is not caught again.

#include "stores/JournalEntry.h"
#include "ui/preview/ViewerVersion.h"
#include "ui/preview/ZoomImage.h"

#include <QSize>
#include <QString>
#include <QUuid>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>
#include <optional>

class CapsuleLabel;
class CopyButton;
class LiveText;
class QLabel;
class QStackedWidget;
class QToolButton;
class SegmentedPicker;
class ShieldEngine;
class ZoomCanvas;
class ZoomController;

class PreviewWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr QSize defaultSize{1100, 720};
    static constexpr QSize minimumContentSize{480, 360};

    // The zoom buttons' steps.
    static constexpr double zoomOutFactor = 0.8;
    static constexpr double zoomInFactor = 1.25;
    // How long a notice stays.
    static constexpr int noticeMilliseconds = 3000;
    // How long the clipboard guard passes over the clipboard after Ctrl+C here.
    static constexpr double copyKeyTrustSeconds = 2.0;
    // A selection this long or longer is shortened in a notice.
    static constexpr int noticeTextLimit = 29;
    static constexpr int noticeTextKept = 26;

    // Reads an image file for the canvas; runs on a worker thread. A null image when it cannot.
    using Decoder = std::function<QImage(const QString& path)>;

    PreviewWindow(ShieldEngine& engine, const std::optional<QUuid>& entryID, QWidget* parent = nullptr);
    ~PreviewWindow() override;

    ShieldEngine& engine() const { return m_engine; }
    std::optional<QUuid> entryID() const { return m_entryID; }
    // The Journal's entry now; none without an id or once it has been deleted.
    std::optional<JournalEntry> shownEntry() const;

    ViewerVersion version() const { return m_version; }
    void setVersion(ViewerVersion version);
    void toggleVersion();

    // The toolbar's and the keys' commands.
    void zoomOut();
    void zoomToFit();
    void actualSize();
    void zoomIn();
    // The selected text when there is a selection, else the shown version's file as it is stored.
    void copy();

    // A rule from selected text (already trimmed), then a scan of the entry with the new rules.
    void addRule(const QString& text, bool allow);
    // Shows the text at the bottom for noticeMilliseconds.
    void showNotice(const QString& text);
    // The notice showing now; empty when none.
    QString notice() const { return m_notice; }
    // The text a notice quotes: whole up to 28 characters, else its first 26 and "...".
    static QString noticeText(const QString& text);

    // The window's subtitle and the redacted segment's title, as shown now.
    QString subtitle() const;
    QString redactedSegmentTitle() const;
    // Whether the banner over the original is wanted now.
    bool showsOriginalBanner() const;

    ZoomController& zoomController() const { return *m_zoom; }
    ZoomCanvas& canvas() const { return *m_canvas; }
    LiveText& liveText() const { return *m_liveText; }
    // The decoded image of a version, when it has been loaded for the current revision.
    std::shared_ptr<const ZoomImage> loadedImage(ViewerVersion version) const;
    // How many decodes this window has started; switching back to a loaded version starts none.
    int decodeCount() const { return m_decodeCount; }

    // For tests: how images are decoded (none restores the real decoder) and how long notices stay.
    static void setDecoder(Decoder decoder);
    void setNoticeDuration(int milliseconds) { m_noticeMilliseconds = milliseconds; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar(QWidget* toolbar);
    void buildContent();
    void connectLiveText();
    void disconnectLiveText();
    void trustClipboardForMenu();
    void copyText(const QString& text);

    // Follows the Journal: texts, placeholder, and a new revision's images.
    void refresh();
    void reloadImages(const JournalEntry& entry);
    void loadImage(ViewerVersion version);
    void showImage();
    void updateTexts();
    void updateBackground();

    ShieldEngine& m_engine;
    const std::optional<QUuid> m_entryID;
    std::optional<JournalEntry> m_entry;
    ViewerVersion m_version = ViewerVersion::redacted;
    // Decoded images of the current revision, by version; a null pointer when not loaded.
    std::array<std::shared_ptr<const ZoomImage>, 2> m_images;
    std::array<bool, 2> m_loading{false, false};
    // The entry id and revision the images belong to; empty while nothing is loaded.
    QString m_imagesKey;
    // Raised with every new revision (and when the entry goes), so that late decodes are dropped.
    quint64 m_generation = 0;
    int m_decodeCount = 0;

    ZoomController* m_zoom;
    LiveText* m_liveText;
    ZoomCanvas* m_canvas = nullptr;
    QStackedWidget* m_content = nullptr;
    QWidget* m_imageArea = nullptr;
    QWidget* m_placeholder = nullptr;
    CapsuleLabel* m_banner = nullptr;
    CapsuleLabel* m_noticeCapsule = nullptr;
    QLabel* m_subtitle = nullptr;
    SegmentedPicker* m_versionPicker = nullptr;
    CopyButton* m_copyButton = nullptr;

    QString m_notice;
    int m_noticeMilliseconds = noticeMilliseconds;
    bool m_monitorInstalled = false;
};
