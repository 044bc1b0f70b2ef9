/*
 * Keeps one handler for the whole process, which SetHandler() replaces and Send() calls if it is
 * set.
 */
#include "platform/ui/window/CHelpRequest.h"

#include <utility>

namespace {

std::function<void()>& Handler()
{
    static std::function<void()> handler;
    return handler;
}

} // namespace

void CHelpRequest::SetHandler(std::function<void()> handler)
{
    Handler() = std::move(handler);
}

void CHelpRequest::Send()
{
    if (Handler())
        Handler()();
}
