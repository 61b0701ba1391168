#pragma once
// Save moments of the open records: the shell forwards the application's quit,
// pause and focus notifications here, and each open record is written back.
#include "engine/core/event.h"

#include <memory>
#include <string>
#include <vector>

namespace Oxbe {

class FileDelegate {
public:
    struct Data {
        std::string path;
        std::string jsonData; // the record's JSON when it was opened
    };

    static FileDelegate& instance();

    engine::Event<bool> onPause;
    engine::Event<> onQuit;
    std::vector<Data> openedFiles;

    // true: going into the background, every open record is saved; false: nothing.
    void OnApplicationPause(bool pauseStatus);
    // Losing focus saves like going into the background.
    void OnApplicationFocus(bool hasFocus);
    // Saves every open record, in the order they were first opened.
    void OnApplicationQuit();

    // Forgets every open record without saving (a fresh run; tests).
    void Reset();

    FileDelegate();
    ~FileDelegate();
    FileDelegate(const FileDelegate&) = delete;
    FileDelegate& operator=(const FileDelegate&) = delete;

private:
    friend class File;
    struct Registry;
    std::unique_ptr<Registry> registry_;
};

} // namespace Oxbe
