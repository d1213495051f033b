// Holds the platform's services for one run of the app, and gives access to them.
#pragma once

#include "runtime/media/MovieConnection.h"

#include <memory>
#include <vector>

namespace pelinor {

class Arrivals;
class Clock;
class Device;
class Http;
class Mixer;
class Object;
class Scheduler;
class Stage;
class Workers;

// What tests replace with stand-ins.
struct Platform {
    Clock& clock;
    Device& device;
    MovieConnector connectMovie = connectRtmp;
    bool useSpeaker = true;
    const char* webPageSymbol = "WebPage";
    // A stepped clock hands on the results of other threads and of the network itself, in order.
    bool holdsArrivals = false;
};

class Runtime {
public:
    explicit Runtime(Platform platform);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    static Runtime& current();

    const Platform& platform() const { return platform_; }
    void deleteAfterTurn(std::unique_ptr<Object> object);

private:
    friend Arrivals& arrivals();
    friend Scheduler& scheduler();
    friend Workers& workers();
    friend Http& http();
    friend Mixer& mixer();
    friend Stage& stage();
    friend Object& rootOwner();

    Platform platform_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<Arrivals> arrivals_;
    std::unique_ptr<Workers> workers_;
    std::unique_ptr<Http> http_;
    std::unique_ptr<Mixer> mixer_;
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<Object> rootOwner_;
    std::vector<std::unique_ptr<Object>> destroyed_;
};

Arrivals& arrivals();
Device& device();
Http& http();
Mixer& mixer();
Scheduler& scheduler();
Stage& stage();
Workers& workers();
// Owns whatever has no other owner, and work that must outlast every screen.
Object& rootOwner();

} // namespace pelinor
