#pragma once

// Where the Journal window shows its toasts: one at a time, at the bottom centre, 16 px above the
// edge. Posting replaces the current toast at once; every toast but a progress toast goes away 4 s
// after it was posted, unless a newer one has replaced it by then (that one's own timer removes
// it). A toast comes in from the bottom edge and fades in with the window's spring, and leaves the
// same way. The overlay lies over the list and takes no clicks.

#include "ui/journal/Toast.h"
#include "ui/journal/ToastView.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class SpringAnimation;

class ToastOverlay : public QWidget
{
    Q_OBJECT

public:
    static constexpr int bottomPadding = 16;
    static constexpr int defaultDismissDelay = 4000;

    explicit ToastOverlay(QWidget* parent);

    // Shows the toast in place of the current one and, unless it shows progress, removes it after
    // the dismissal delay.
    void post(const Toast& toast);
    // The toast showing now (or arriving); none once it has been dismissed.
    const std::optional<Toast>& toast() const { return m_toast; }
    // The view of the current toast, or none.
    ToastView* view() const { return m_view; }

    // For tests: how long a toast stays.
    void setDismissDelay(int milliseconds) { m_dismissDelay = milliseconds; }

Q_SIGNALS:
    void toastChanged();

protected:
    bool event(QEvent* event) override;

private:
    void dismissLater(const Toast& toast);
    void setToast(const std::optional<Toast>& toast);
    void place();

    std::optional<Toast> m_toast;
    QPointer<ToastView> m_view;
    // The view on its way out, still moving.
    QPointer<ToastView> m_leaving;
    SpringAnimation* m_arrival;
    SpringAnimation* m_departure;
    int m_dismissDelay = defaultDismissDelay;
};
