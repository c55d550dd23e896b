// Reading the system's font configuration on a second thread while the program
// starts. Qt reads it on first use, when the first text is measured, and on
// Linux that is the larger part of the start-up (fontconfig parses every
// configuration file, then Qt lists every installed face). Done on a second
// core, it overlaps the connection to the display and the building of the
// windows instead of delaying the first frame.
#pragma once

#include <future>
#include <thread>

namespace platform {

class FontPreload {
public:
    // Starts reading the font configuration at once: it needs no Qt.
    FontPreload();
    // Waits for the second thread; also when ApplicationCreated was never called.
    ~FontPreload();

    FontPreload(const FontPreload&) = delete;
    FontPreload& operator=(const FontPreload&) = delete;

    // The Qt application object exists: the second thread goes on to fill Qt's
    // own list of faces (its font functions may be called from any thread).
    void ApplicationCreated();

    // Waits until the second thread is done. Call before the application
    // object is destroyed. True when that thread filled Qt's list of faces
    // (false when the application was never announced, or Qt lists none).
    bool Wait();

private:
    std::promise<bool> applicationCreated_;
    bool announced_ = false;
    bool facesRead_ = false;  // written by the second thread, read after it ended
    std::thread thread_;
};

}  // namespace platform
