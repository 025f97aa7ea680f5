/*
 * Shows the Stage in a desktop window and turns the window's mouse, keyboard, focus and state
 * events into those of a phone. Painting, touches and the input method share stageToWindow, so
 * they agree on where the stage lies. The window's place is written down at every move and resize
 * for phones that open later, while its size is kept for its own next start. Losing focus or being
 * minimised marks the phone as left, and comeBack resumes it.
 */
#include "phone/qt/PhoneWindow.h"

#include "base/Json.h"
#include "phone/Phone.h"
#include "phone/qt/AppIcon.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/display/Stage.h"
#include "platform/native/NativeTextInput.h"
#include "platform/native/SoftKeyboard.h"
#include "platform/qt/QtGeometry.h"
#include "platform/qt/StagePainter.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLockFile>
#include <QScreen>
#include <QSysInfo>

#include <algorithm>
#include <csignal>
#include <vector>

namespace ombrix {

namespace {

constexpr Color SURROUND_COLOR = 0x24343A;
constexpr double SHARE_OF_DESKTOP = 0.9;
constexpr double SMALLEST_SCALE = 0.25;
/// Between phones that stand side by side, and the step down and right of each open phone once the desktop has no room
/// beside them.
constexpr int GAP = 24;
constexpr int CASCADE = 48;

// Keys that act rather than type. Escape serves as the phone's Back key.
const std::map<int, Key> KEYS {
    { Qt::Key_Backspace, Key::Backspace },
    { Qt::Key_Delete, Key::Delete },
    { Qt::Key_Return, Key::Enter },
    { Qt::Key_Enter, Key::Enter },
    { Qt::Key_Home, Key::Home },
    { Qt::Key_End, Key::End },
    { Qt::Key_Left, Key::Left },
    { Qt::Key_Right, Key::Right },
    { Qt::Key_Up, Key::Up },
    { Qt::Key_Down, Key::Down },
    { Qt::Key_Escape, Key::Back },
};

QSizeF stageSize()
{
    return { Stage::instance().stageWidth(), Stage::instance().stageHeight() };
}

// One file for each device in the profile, so a size chosen for one device is not applied to
// another.
std::filesystem::path sizeFile()
{
    return Device::instance().profileDirectory() / ("window-" + Phone::instance().options().device + ".json");
}

/// The badge of the app's icon comes first, as the desktop's task bar may cut the end.
std::string windowTitle()
{
    const auto& name = Application::instance().descriptor().name;
    const auto& profile = Phone::instance().options().profile;
    const int badge = Phone::instance().badge();
    // With a badge of 3 and the profile "second", an app named Game reads "(3) Game (second)"; the
    // default profile is left out.
    return (badge > 0 ? "(" + std::to_string(badge) + ") " : "")
        + (profile == PhoneOptions().profile ? name : name + " (" + profile + ")");
}

/// Whether the profile's phone is open on this machine: a live process holds its lock.
bool isOpen(const PhoneOptions& profile)
{
    qint64 process = 0;
    QString host;
    QString program;
    const QLockFile lock(QString::fromStdString(profile.lockFile()));
    // A process number means something only on the machine that gave it out, hence the host test.
    // Signal 0 sends nothing and only asks whether the process exists; EPERM means that it does
    // but belongs to another user.
    return lock.getLockInfo(&process, &host, &program) && host == QSysInfo::machineHostName()
        && (::kill(static_cast<pid_t>(process), 0) == 0 || errno == EPERM);
}

/// Where the windows of the other profiles whose phone is open stand: each holds its lock and writes down its place.
std::vector<QRect> placesOfOpenPhones()
{
    const auto& options = Phone::instance().options();
    std::vector<QRect> places;
    std::error_code error;
    // With the error code, a directory that cannot be opened gives no entries instead of an
    // exception.
    for (const auto& folder : std::filesystem::directory_iterator(options.profilesDirectory(), error)) {
        PhoneOptions other = options;
        other.profile = folder.path().filename().string();
        if (other.profile == options.profile || !isOpen(other))
            continue;
        // A place that is missing or unreadable ends up as an empty rectangle, which is skipped
        // below.
        const Json saved = parseJson(files::read(other.windowPlaceFile()).value_or("")).value_or(Json());
        const QRect place(intAt(saved, "x"), intAt(saved, "y"), intAt(saved, "width"), intAt(saved, "height"));
        if (!place.isEmpty())
            places.push_back(place);
    }
    return places;
}

std::string placeText(const QRect& place)
{
    return toJsonText(
        { { "x", place.x() }, { "y", place.y() }, { "width", place.width() }, { "height", place.height() } });
}

void typeOnStage(const QString& text)
{
    if (!text.isEmpty())
        Stage::instance().typeText(text.toStdString());
}

}

// The order matters: firstSize respects the minimum size, firstPlace needs the final size, and the
// place is noted once both are set.
PhoneWindow::PhoneWindow()
{
    setTitle(QString::fromStdString(windowTitle()));
    setIcon(appIcon());
    setMinimumSize((stageSize() * SMALLEST_SCALE).toSize());
    resize(firstSize());
    setPosition(firstPlace());
    notePlace();

    connect(this, &QWindow::windowStateChanged, this, &PhoneWindow::followState);
    Stage::instance().damaged.add(this, &PhoneWindow::repaint);
    Phone::instance().badgeChanged.add(this, [this] { setTitle(QString::fromStdString(windowTitle())); });
    // Makes Qt ask again through describeInput whenever the soft keyboard changes.
    SoftKeyboard::instance().changed.add(this, [] { QGuiApplication::inputMethod()->update(Qt::ImQueryAll); });
}

PhoneWindow::~PhoneWindow()
{
    // A failed write is ignored, as the window can open without this file.
    std::ignore = files::write(sizeFile(), toJsonText({ { "width", width() }, { "height", height() } }));
}

QSize PhoneWindow::firstSize() const
{
    const QSizeF desktop = screen()->availableSize();
    const Json saved = parseJson(files::read(sizeFile()).value_or("")).value_or(Json());
    // A saved size is cut to the present desktop, which may be smaller than before, but never
    // below the minimum.
    if (const QSize size(intAt(saved, "width"), intAt(saved, "height")); !size.isEmpty())
        return size.boundedTo(desktop.toSize()).expandedTo(minimumSize());
    // The stage at its own size, or smaller if it would exceed nine tenths of the desktop. A stage
    // of 750 by 1334 on a desktop of 1920 by 1000 must fit into 750 by 900 and becomes 506 by 900.
    return stageSize().scaled((desktop * SHARE_OF_DESKTOP).boundedTo(stageSize()), Qt::KeepAspectRatio).toSize();
}

QPoint PhoneWindow::firstPlace() const
{
    // Phones open side by side, in the first place where none of the open ones stands, rather than where the desktop
    // puts every window. Those that opened earlier may have closed since, and their phones may be of other sizes.
    const QRect desktop = screen()->availableGeometry();
    const auto taken = placesOfOpenPhones();
    const int top = desktop.top() + std::max(0, (desktop.height() - height()) / 2);
    std::vector<int> lefts = { desktop.left() + GAP };
    // QRect::right() is the last column inside, hence the 1: a phone at 24 with a width of 400
    // ends at 423, and the next may start at 448.
    for (const QRect& other : taken)
        lefts.push_back(other.right() + 1 + GAP);
    // Sorted, so that the leftmost free place wins whatever order the folders were read in.
    std::ranges::sort(lefts);
    for (const int left : lefts) {
        const QRect place(QPoint(left, top), size());
        if (place.right() <= desktop.right()
            && std::ranges::none_of(taken, [&](const QRect& other) { return other.intersects(place); }))
            return place.topLeft();
    }
    // No place was free, so the window moves by one step for each open phone: with two, 96 pixels
    // right and down.
    const int step = static_cast<int>(taken.size()) * CASCADE;
    return { desktop.left() + GAP + step, top + step };
}

// The largest area with the stage's proportions, centred in the window. A stage of 100 by 200 in a
// window of 300 by 400 fills 200 by 400, with margins of 50 at the left and right.
QRect PhoneWindow::screenArea() const
{
    const QSize area = stageSize().scaled(size(), Qt::KeepAspectRatio).toSize();
    return { QPoint((width() - area.width()) / 2, (height() - area.height()) / 2), area };
}

QTransform PhoneWindow::stageToWindow() const
{
    const QRect area = screenArea();
    // Rounding the area to whole pixels can make the two ratios differ slightly; the larger one
    // leaves no strip of the area uncovered.
    const double scale = std::max(area.width() / stageSize().width(), area.height() / stageSize().height());
    return QTransform::fromTranslate(area.x(), area.y()).scale(scale, scale);
}

Point PhoneWindow::stagePointOf(const QMouseEvent& event) const
{
    // A finger cannot leave the glass.
    const QPointF point = stageToWindow().inverted().map(event.position());
    // While the button is held, the mouse may go beyond the stage; the point then stays on the
    // edge, at most one unit short of the full width or height.
    return { std::clamp(point.x(), 0.0, stageSize().width() - 1),
        std::clamp(point.y(), 0.0, stageSize().height() - 1) };
}

void PhoneWindow::repaint(const std::vector<Rect>& areas)
{
    const auto transform = stageToWindow();
    // Scaled areas rarely end on whole pixels, so each is rounded outwards and widened by one
    // pixel to take in its blended edges.
    for (const auto& area : areas)
        update(transform.mapRect(toQt(area)).toAlignedRect().adjusted(-1, -1, 1, 1));
}

void PhoneWindow::paintEvent(QPaintEvent* event)
{
    // Device pixels for each stage unit: a window scale of 0.5 on a display with a pixel ratio of
    // 2 gives 1.
    Stage::instance().setResolution(stageToWindow().m11() * devicePixelRatio());
    QPainter painter(this);
    // The margins are in window coordinates and must be filled before the painter takes on the
    // stage's transform.
    for (const QRect& margin : event->region() - screenArea())
        painter.fillRect(margin, toQColor(SURROUND_COLOR));
    painter.setTransform(stageToWindow());
    paintStage(painter, event->region() & screenArea());
}

void PhoneWindow::resizeEvent(QResizeEvent*)
{
    // A new size changes the scale and the margins, so everything has to be painted again.
    update();
    notePlace();
}

void PhoneWindow::moveEvent(QMoveEvent*)
{
    notePlace();
}

void PhoneWindow::notePlace() const
{
    files::save(Phone::instance().options().windowPlaceFile(), placeText(geometry()), nullptr);
}

void PhoneWindow::mousePressEvent(QMouseEvent* event)
{
    // A press on the surround starts no touch.
    if (event->button() == Qt::LeftButton && screenArea().contains(event->position().toPoint()))
        Stage::instance().touchDown(stagePointOf(*event));
}

void PhoneWindow::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        Stage::instance().touchMove(stagePointOf(*event));
}

void PhoneWindow::mouseReleaseEvent(QMouseEvent* event)
{
    // Not limited to the screen area, so a drag that ends on the margin or outside the window
    // still lifts the finger.
    if (event->button() == Qt::LeftButton)
        Stage::instance().touchUp(stagePointOf(*event));
}

// Mapped keys are tried before text, because Backspace and Return also carry control characters as
// their text. Other control characters, as from Ctrl with a letter, type nothing.
void PhoneWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Paste))
        typeOnStage(QGuiApplication::clipboard()->text());
    else if (const auto key = KEYS.find(event->key()); key != KEYS.end())
        Phone::instance().pressKey(key->second);
    else if (const auto text = event->text(); !text.isEmpty() && text.front().category() != QChar::Other_Control)
        typeOnStage(text);
}

bool PhoneWindow::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::InputMethod:
        // Only committed text is typed; what is still being composed does not reach the stage.
        typeOnStage(static_cast<QInputMethodEvent*>(event)->commitString());
        return true;
    case QEvent::InputMethodQuery:
        describeInput(*static_cast<QInputMethodQueryEvent*>(event));
        return true;
    default:
        return QRasterWindow::event(event);
    }
}

void PhoneWindow::describeInput(QInputMethodQueryEvent& query) const
{
    const auto input = SoftKeyboard::instance().input();
    query.setValue(Qt::ImEnabled, input != nullptr);
    // Tells the input method where the field is in the window, so that its own popups can stand
    // beside it.
    if (input)
        query.setValue(Qt::ImCursorRectangle, stageToWindow().mapRect(toQt(input->viewport())));
}

void PhoneWindow::focusInEvent(QFocusEvent*)
{
    Phone::instance().setWindowFocused(true);
    comeBack();
}

void PhoneWindow::focusOutEvent(QFocusEvent*)
{
    Phone::instance().setWindowFocused(false);
    // Losing focus only marks the phone as left; minimising also suspends it.
    _isLeft = true;
}

void PhoneWindow::followState(Qt::WindowState state)
{
    if (state == Qt::WindowMinimized) {
        _isLeft = true;
        Phone::instance().suspend();
    } else {
        comeBack();
    }
}

void PhoneWindow::comeBack()
{
    // Restoring a minimised window can bring both a state change and a focus event. Clearing the
    // mark while reading it makes the phone resume only once.
    if (std::exchange(_isLeft, false))
        Phone::instance().resume();
}

}
