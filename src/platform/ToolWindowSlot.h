#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class QEvent;
class QWidget;

// What closing a tool window does to it.
enum class ToolWindowLifetime {
    // Closing destroys it, although Qt deletes it only a moment later: it is gone for good as soon
    // as it is asked to close (such a window never refuses), so the next use makes a new one.
    DestroyedOnClose,
    // Closing or putting it away keeps it: the next use shows the same window, until it is
    // destroyed.
    KeptWhenClosed,
};

// Forgets a window as it is asked to close, before the window's own close handler runs.
class ToolWindowCloseWatch : public QObject
{
public:
    explicit ToolWindowCloseWatch(QPointer<QObject> *window);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QPointer<QObject> *m_window;
};

// Keeps a tool window to one instance: made on first use, the same window on later uses, and
// made anew once the window is gone.
template<typename Window> class ToolWindowSlot
{
public:
    explicit ToolWindowSlot(ToolWindowLifetime lifetime)
        : m_lifetime(lifetime)
    {
    }
    ToolWindowSlot(const ToolWindowSlot &) = delete;
    ToolWindowSlot &operator=(const ToolWindowSlot &) = delete;

    // The window, made by make() when there is none.
    template<typename Make> Window *window(Make make)
    {
        if (!m_window) {
            Window *made = make();
            m_window = made;
            if (m_lifetime == ToolWindowLifetime::DestroyedOnClose) {
                if (!m_closeWatch) {
                    m_closeWatch = std::make_unique<ToolWindowCloseWatch>(&m_window);
                }
                made->installEventFilter(m_closeWatch.get());
            }
        }
        return data();
    }

    // The window while there is one, else nullptr.
    Window *data() const { return static_cast<Window *>(m_window.data()); }
    operator Window *() const { return data(); }
    Window *operator->() const { return data(); }

private:
    ToolWindowLifetime m_lifetime;
    QPointer<QObject> m_window;
    // Made with the first window, once the application runs.
    std::unique_ptr<ToolWindowCloseWatch> m_closeWatch;
};

// Shows a tool window raised above the others and active, as each command that brings one up
// does.
void bringToFront(QWidget *window);
