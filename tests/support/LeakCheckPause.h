#pragma once

// While one lives, the leak check of a sanitizer build does not count what this thread
// allocates. Only for a test that throws through Qt's own frames on purpose: Qt's libraries are
// built without exception cleanup, so an error thrown through their event delivery skips the
// destructors of what they hold on the way (a mouse press's copy of the event, pointers to the
// receiving window), and those few bytes stay lost. Does nothing in other builds.

#if defined(__SANITIZE_ADDRESS__)
#define TAVOK_LEAK_CHECK 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVOK_LEAK_CHECK 1
#endif
#endif

#ifdef TAVOK_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

class LeakCheckPause {
public:
    LeakCheckPause()
    {
#ifdef TAVOK_LEAK_CHECK
        __lsan_disable();
#endif
    }
    ~LeakCheckPause()
    {
#ifdef TAVOK_LEAK_CHECK
        __lsan_enable();
#endif
    }
    LeakCheckPause(const LeakCheckPause &) = delete;
    LeakCheckPause &operator=(const LeakCheckPause &) = delete;
};
