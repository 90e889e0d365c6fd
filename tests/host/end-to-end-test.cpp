#include <gmock/gmock.h>

#include "drive/canvas.hpp"
#include "host/process.hpp"
#include "support/player.hpp"

// Last, since its macros take many everyday names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

using engine::Vec2;
using support::eventually;
using support::Process;
using Sample = std::vector<drive::Pixel>;

constexpr Vec2 SCREEN{768, 1024};

/// A display of its own with no window manager, and the one window on it.
class Desktop {
public:
    Desktop() {
        if (!eventually([this] { return server_.output().ends_with('\n') || server_.hasEnded(); }) ||
            !(display_ = XOpenDisplay(name().c_str()))) {
            throw std::runtime_error("Xvfb does not start: " + server_.errors());
        }
    }
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop() { XCloseDisplay(display_); }

    std::string name() const { return std::to_string(std::stoi(server_.output())).insert(0, 1, ':'); }

    bool findWindow() {
        Process search("DISPLAY=" + name() + " xdotool search --onlyvisible --class palmora");
        if (search.exitStatus() != 0) return false;
        window_ = std::stoul(search.output());
        return true;
    }

    /// Presses at the first point of the window, drags through the others and lets go.
    void drag(const std::vector<Vec2>& path) const {
        std::string script;
        for (const Vec2 point : path) {
            const auto [x, y] = host::sdl::rounded(point);
            const char* const press = script.empty() ? " mousedown 1" : "";
            script += " mousemove --window " + std::to_string(window_) + " " + std::to_string(x) + " " +
                      std::to_string(y) + press;
        }
        EXPECT_EQ(Process("DISPLAY=" + name() + " xdotool" + script + " mouseup 1").exitStatus(), 0);
    }

    Sample look(const std::vector<Vec2>& points) const {
        Sample sample;
        for (const Vec2 point : points) {
            const auto [x, y] = host::sdl::rounded(point);
            XImage* const image = XGetImage(display_, window_, x, y, 1, 1, AllPlanes, ZPixmap);
            const unsigned long rgb = XGetPixel(image, 0, 0);
            XDestroyImage(image);
            sample.push_back(
                {static_cast<Uint8>(rgb >> 16), static_cast<Uint8>(rgb >> 8), static_cast<Uint8>(rgb)});
        }
        return sample;
    }

    /// What a window manager sends for the close button.
    void askToClose() const {
        XEvent event{.xclient = {.type = ClientMessage,
                                 .window = window_,
                                 .message_type = XInternAtom(display_, "WM_PROTOCOLS", False),
                                 .format = 32}};
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
        XSendEvent(display_, window_, False, NoEventMask, &event);
        XFlush(display_);
    }

private:
    Process server_{"Xvfb -displayfd 1 -screen 0 1280x1200x24 -nolisten tcp -noreset"};
    Display* display_ = nullptr;
    ::Window window_ = 0;
};

bool isAlike(drive::Pixel a, drive::Pixel b) {
    return std::ranges::equal(a, b, [](int x, int y) { return std::abs(x - y) < 24; });
}

/// The real program plays beside a twin in the harness, with the same seed. The twin says where to click and
/// what the window should come to show, so nothing here depends on how fast the machine is.
struct DrawnEndToEnd : testing::Test {
    Sample lookAtTwin() {
        twin.frames(1);
        Sample sample;
        for (const Vec2 point : watched) {
            const auto [x, y] = host::sdl::rounded(point);
            sample.push_back(twin.canvas().pixel(x, y));
        }
        return sample;
    }

    /// Makes the gesture in both. The game ignores a touch that comes too early, so the window gets it again
    /// until most of what changed in the twin has changed there too.
    bool follows(const std::vector<Vec2>& gesture, double settlingSeconds) {
        const Sample before = lookAtTwin();
        if (!gesture.empty()) twin.down(gesture.front());
        for (const Vec2 point : gesture) twin.move(point);
        if (!gesture.empty()) twin.up(gesture.back());
        twin.wait(settlingSeconds);
        const Sample after = lookAtTwin();

        const auto resembles = [&](const Sample& expected) {
            const Sample seen = desktop.look(watched);
            int votes = 0;
            for (std::size_t i = 0; i < seen.size(); ++i) {
                if (!isAlike(before[i], after[i])) votes += isAlike(seen[i], expected[i]) ? 1 : -3;
            }
            return votes > 0;
        };
        return eventually([&] {
            if (!gesture.empty() && resembles(before)) desktop.drag(gesture);
            return eventually([&] { return resembles(after); }, std::chrono::seconds(2));
        });
    }

    drive::Harness twin{{.seed = 5}};
    Desktop desktop;
    std::vector<Vec2> watched;
};

TEST_F(DrawnEndToEnd, AMatchMadeWithTheMouseIsInTheSaveAfterTheWindowCloses) {
    support::becomeVeteran(twin);
    twin.restart();
    const support::TempFolder documents;
    std::filesystem::copy(twin.documents(), documents.path());
    Process palmora("DISPLAY=" + desktop.name() + " " + support::program("palmora") +
                    " --seed 5 --documents " + documents.path().string());
    ASSERT_TRUE(eventually([&] { return palmora.errors().find("no audio device") != std::string::npos; }))
        << palmora.errors();
    ASSERT_TRUE(eventually([&] { return desktop.findWindow(); }));

    for (float y = 20; y < SCREEN.y; y += 80) {
        for (float x = 20; x < SCREEN.x; x += 80) watched.push_back({x, y});
    }
    ASSERT_TRUE(follows({}, 5)) << "no menu";
    ASSERT_TRUE(follows({twin.findButton("play-button.png").value().pos}, 2)) << "no mode chooser";
    ASSERT_TRUE(follows({twin.findButton("arcade-button.png").value().pos}, 8)) << "no game";

    const drive::GameState start = twin.game().value();
    watched.clear();
    for (const drive::CellState& cell : start.board) watched.push_back(cell.pos);
    std::vector<Vec2> chain;
    for (const game::Index cell : support::findChain(start)) chain.push_back(start.board[cell].pos);
    ASSERT_TRUE(follows(chain, 3)) << "no match";

    desktop.askToClose();
    ASSERT_EQ(palmora.exitStatus(), 0) << palmora.errors();
    EXPECT_THAT(palmora.errors(), testing::MatchesRegex("seed 5\nno audio device[^\n]*\n(appDid[^\n]*\n)*"));
    const auto save = zbt::readRecord(engine::readFile(documents.path() / "0game-data").value_or(""));
    EXPECT_GT(twin.game()->score, 0);
    EXPECT_EQ(save["levelData"]["score"].number(), twin.game()->score);
}

}  // namespace
