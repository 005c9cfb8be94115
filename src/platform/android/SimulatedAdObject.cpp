/*
 * Plays the plugin's ad class: Java calls are dispatched by operation, loads and shows are put to
 * the simulated network, and the results come back as listener callbacks on this object's own
 * thread. Each Java instance carries a numeric id in a field, under which its listener and loaded
 * ads are kept. A load fills a slot for format and placement, and a show needs that slot filled.
 * Tasks hold the implementation weakly, so a late answer is dropped once it is gone. The mutex
 * guards scripts and instance state and is released before the network or a listener is called.
 */
#include "platform/android/SimulatedAdObject.h"

#include <cmath>

#include "engine/loop/Clock.h"
#include "platform/android/JavaClassRegistry.h"
#include "platform/android/JavaInstance.h"

namespace platform::android {
namespace {

using Args = std::vector<JValue>;
using Text = std::optional<std::string>;
constexpr const char* kObjectIdField = "objectId";
constexpr double kMicrosPerUnit = 1000000.0;
constexpr double kMsPerSecond = 1000.0;

// What a listener can be told, whatever the dialect; Callback turns a kind into a method name and
// arguments. One network event may give several kinds, as Shown gives Showed, Impression and
// perhaps Click.
enum class Kind { Loaded, LoadFail, ShowFail, Showed, Impression, Click, Dismissed, Rewarded, Paid };

bool IsRewarded(int code) {
    return code == SimulatedAdObject::kGift || code == SimulatedAdObject::kFullRwInter ||
           code == SimulatedAdObject::kFullRwRw;
}

// Adds a delay in seconds to a time in milliseconds: 1000 and 0.25 give 1250. The negated test
// also catches NaN, which like zero or a negative delay means due at once.
std::int64_t DueAfter(std::int64_t from, float seconds) {
    if (!(seconds > 0.0f)) return from;
    return from + static_cast<std::int64_t>(std::llround(static_cast<double>(seconds) * kMsPerSecond));
}

// An index of -1 means the method has no such argument, and it must be ruled out before the cast
// to an unsigned type.
int IntArg(const Args& args, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= args.size()) return 0;
    return args[static_cast<std::size_t>(index)].AsInt();
}

// A missing argument stays distinct from an empty string, so callbacks can pass it on as null. As
// a map key the two are the same, because callers use value_or("").
Text TextArg(const Args& args, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= args.size()) return std::nullopt;
    return args[static_cast<std::size_t>(index)].AsString();
}

} // namespace

// These names are also the format the network is asked for in loads, shows, banner views and
// scripts, so a change here changes what the network must be scripted with.
const char* SimulatedAdObject::FormatOf(int code) {
    switch (code) {
    case kBanner: return "banner";
    case kBannerCl: return "banner_cl";
    case kBannerRect: return "rect";
    case kNativeFull: return "native_full";
    case kFull: return "full";
    case kGift: return "gift";
    case kNativeCl: return "native_cl";
    case kOpenAd: return "open_ad";
    case kBnNt: return "bnnt";
    case kFullRwInter: return "full_rw_inter";
    case kFullRwRw: return "full_rw_rw";
    case kRectNt: return "rect_nt";
    case kNativeIcFull: return "native_ic_full";
    default: return "unknown";
    }
}

struct SimulatedAdObject::Impl : std::enable_shared_from_this<Impl> {
    // One answer to send: what it is about and what the plugin reports.
    struct Context {
        int code = 0;
        Text placement;
        Text unit;
        // Copied when the request is made, so a script changed later does not alter answers
        // already under way.
        Answer answer;
        // In whole currency units; used only when the answer sets no valueMicros.
        double paidValue = 0.0;
    };
    // Kept per Java instance, so an ad loaded through one instance cannot be shown through
    // another.
    struct ObjectState {
        std::shared_ptr<JavaInstance> listener;
        // Loaded ads: (code, placement) -> ad-unit id.
        std::map<std::pair<int, std::string>, Text> loaded;
    };

    // A null network selects the shared default one. The network is only pointed to, so it must
    // outlive this object, whose destructor still uses it.
    Impl(std::string name, Dialect d, std::vector<Method> m, std::string network, ads::SimulatedAdNetwork* n)
        : className(std::move(name)),
          dialect(d),
          methods(std::move(m)),
          net(n ? n : &ads::SimulatedAdNetwork::Default()),
          javaClass(std::make_shared<SimulatedJavaClass>(className)),
          thread(className) {
        defaultAnswer.network = std::move(network);
    }

    void Declare() {
        // The Java class is owned by Impl and stores these lambdas, so a strong pointer in them
        // would form a cycle and neither would be freed.
        std::weak_ptr<Impl> weak = weak_from_this();
        javaClass->AddConstructor({JType::Object, JType::Object}, [weak](JavaInstance& self, const Args& args) {
            auto impl = weak.lock();
            if (!impl) return;
            std::lock_guard<std::mutex> lock(impl->mutex);
            const int id = ++impl->lastObjectId;
            self.SetField(kObjectIdField, JValue(id));
            // The second constructor argument is the listener; the first is accepted but not used.
            impl->objects[id].listener = args[1].AsObject();
        });
        for (const Method& method : methods) {
            javaClass->AddMethod(method.name, method.params, method.returns,
                                 [weak, method](JavaInstance* self, const Args& args) {
                                     auto impl = weak.lock();
                                     // A call without an instance, or after Impl is gone, returns
                                     // the default of its return type instead of failing.
                                     if (!impl || !self) return JValue::Default(method.returns);
                                     return impl->Run(self->GetField(kObjectIdField).AsInt(), method, args);
                                 });
        }
    }

    // The most specific script wins. With A set for format kFull and B for kFull with unit "u1", a
    // request for "u1" gets B, one for "u2" gets A, and one for kGift gets the default.
    Answer AnswerFor(int code, const Text& unit) {
        std::lock_guard<std::mutex> lock(mutex);
        if (auto it = answers.find({code, unit.value_or("")}); it != answers.end()) return it->second;
        if (auto it = formatAnswers.find(code); it != formatAnswers.end()) return it->second;
        return defaultAnswer;
    }

    // Names a banner view, such as "Ads#2/banner" for the second instance of class Ads. Showing
    // and hiding must build the same string, or the hide would miss its view.
    std::string Owner(int objectId, int code) const {
        return className + "#" + std::to_string(objectId) + "/" + FormatOf(code);
    }

    // Runs on the caller's thread and returns without waiting for the ad; what happens to it later
    // is told through the listener.
    JValue Run(int objectId, const Method& m, const Args& args) {
        const Text placement = TextArg(args, m.placementArg);
        const Text unit = TextArg(args, m.unitArg);
        const std::string key = placement.value_or("");
        switch (m.op) {
        case Op::Record: return JValue::Default(m.returns);
        case Op::Load: Load(objectId, m.code, placement, unit, false, 0); return JValue();
        case Op::LoadShowBanner:
            Load(objectId, m.code, placement, unit, true, IntArg(args, m.positionArg));
            return JValue();
        case Op::Show: return JValue(Show(objectId, m.code, placement));
        case Op::ShowBanner: return JValue(ShowBanner(objectId, m.code, placement, IntArg(args, m.positionArg)));
        case Op::HideBanner: net->HideBannerView(Owner(objectId, m.code)); return JValue();
        case Op::DestroyBanner: {
            net->HideBannerView(Owner(objectId, m.code));
            std::lock_guard<std::mutex> lock(mutex);
            // Drops the format's ads under all placements, whereas Clear drops a single placement.
            std::erase_if(objects[objectId].loaded, [&m](const auto& entry) { return entry.first.first == m.code; });
            return JValue();
        }
        case Op::Clear: {
            std::lock_guard<std::mutex> lock(mutex);
            objects[objectId].loaded.erase({m.code, key});
            return JValue();
        }
        }
        return JValue::Default(m.returns);
    }

    // The delay counts from the moment of asking, not from when the network's answer arrives. The
    // position matters only when thenShow is set.
    void Load(int objectId, int code, const Text& placement, const Text& unit, bool thenShow, int position) {
        const std::int64_t asked = engine::Clock::Now();
        Context context{code, placement, unit, AnswerFor(code, unit), 0.0};
        std::weak_ptr<Impl> weak = weak_from_this();
        net->Load(
            FormatOf(code), unit.value_or(""),
            [weak, objectId, context, asked, thenShow, position](const ads::SimulatedAdNetwork::LoadAnswer& answer) {
                auto impl = weak.lock();
                if (!impl) return;
                // The network's callback does no more than post, so slots are filled and listeners
                // called on this object's thread. Impl may go away while the task waits, hence the
                // second weak lock inside.
                impl->thread.PostAt(DueAfter(asked, answer.delaySeconds), [weak, objectId, context, answer, thenShow,
                                                                           position] {
                    auto self = weak.lock();
                    if (!self) return;
                    // A failed load leaves the slot as it was, so an ad loaded earlier for the
                    // same placement can still be shown.
                    if (!answer.filled) {
                        Context failed = context;
                        self->Send(objectId, Kind::LoadFail, failed);
                        return;
                    }
                    {
                        std::lock_guard<std::mutex> lock(self->mutex);
                        // Stored before Loaded is sent, so a listener that shows the ad from
                        // inside that callback finds it. A repeated load overwrites the unit id.
                        self->objects[objectId].loaded[{context.code, context.placement.value_or("")}] = context.unit;
                    }
                    self->Send(objectId, Kind::Loaded, context);
                    // Comes after Loaded so that the listener hears of the load before the
                    // banner's own callbacks.
                    if (thenShow) self->ShowBanner(objectId, context.code, context.placement, position);
                });
            });
    }

    // Returns false when nothing is loaded, when the script refuses, or when the network does;
    // true means only that the show was accepted.
    bool Show(int objectId, int code, const Text& placement) {
        Text unit;
        {
            std::lock_guard<std::mutex> lock(mutex);
            auto& loaded = objects[objectId].loaded;
            auto it = loaded.find({code, placement.value_or("")});
            if (it == loaded.end()) return false;
            unit = it->second;
        }
        // AnswerFor locks the same non-recursive mutex, so it has to be called between the two
        // locked blocks.
        const Answer answer = AnswerFor(code, unit);
        // Refusing before the erase below keeps the ad loaded for another try.
        if (answer.refuseShow) return false;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // A show uses up the ad, so the placement must be loaded again before the next one.
            objects[objectId].loaded.erase({code, placement.value_or("")});
        }
        const std::int64_t shown = engine::Clock::Now();
        const Context context{code, placement, unit, answer, 0.0};
        std::weak_ptr<Impl> weak = weak_from_this();
        return net->Show(
            FormatOf(code), unit.value_or(""), placement.value_or(""),
            [weak, objectId, context, shown](const std::vector<ads::SimulatedAdNetwork::ShowAnswer>& events) {
                auto impl = weak.lock();
                if (!impl) return;
                // Each delay is measured from the start of the show, not from the event before:
                // delays of 0, 2 and 5 seconds after time 1000 fall due at 1000, 3000 and 6000.
                for (const auto& event : events)
                    impl->thread.PostAt(DueAfter(shown, event.delaySeconds), [weak, objectId, context, event] {
                        if (auto self = weak.lock()) self->Deliver(objectId, context, event);
                    });
            });
    }

    // Takes the context by value because a Paid event writes its amount into it.
    void Deliver(int objectId, Context context, const ads::SimulatedAdNetwork::ShowAnswer& event) {
        using Event = ads::SimulatedAdNetwork::ShowEvent;
        // The network has the last word when an event falls due; one it does not accept reaches no
        // listener.
        if (!net->Accept(event.showId, event.event)) return;
        switch (event.event) {
        case Event::Shown:
            Send(objectId, Kind::Showed, context);
            Send(objectId, Kind::Impression, context);
            if (context.answer.click) Send(objectId, Kind::Click, context);
            break;
        case Event::Paid:
            context.paidValue = event.paidValue;
            Send(objectId, Kind::Paid, context);
            break;
        case Event::Rewarded:
            // A reward event for any other format, such as kFull, is dropped here.
            if (IsRewarded(context.code)) Send(objectId, Kind::Rewarded, context);
            break;
        case Event::Closed: Send(objectId, Kind::Dismissed, context); break;
        case Event::Failed: Send(objectId, Kind::ShowFail, context); break;
        }
    }

    // Unlike Show, this leaves the slot filled, so a banner can be hidden and shown again without
    // a new load.
    bool ShowBanner(int objectId, int code, const Text& placement, int position) {
        Text unit;
        {
            std::lock_guard<std::mutex> lock(mutex);
            auto& loaded = objects[objectId].loaded;
            auto it = loaded.find({code, placement.value_or("")});
            if (it == loaded.end()) return false;
            unit = it->second;
        }
        const Answer answer = AnswerFor(code, unit);
        if (answer.refuseShow) return false;
        ads::SimulatedAdNetwork::BannerView view{Owner(objectId, code), FormatOf(code), unit.value_or(""),
                                                 placement.value_or(""), position};
        if (!net->ShowBannerView(view)) return false;
        // Banners get no show events from the network, so the amount is read from its script here
        // and the task below reports it.
        Context context{code, placement, unit, answer, net->ScriptFor(FormatOf(code), unit.value_or("")).paidValue};
        std::weak_ptr<Impl> weak = weak_from_this();
        // Posted even though it is due at once, so the callbacks come on the plugin's thread
        // whichever thread asked. A single task keeps them in order with nothing in between.
        thread.PostAt(engine::Clock::Now(), [weak, objectId, context] {
            auto self = weak.lock();
            if (!self) return;
            self->Send(objectId, Kind::Showed, context);
            self->Send(objectId, Kind::Impression, context);
            if (context.answer.click) self->Send(objectId, Kind::Click, context);
            self->Send(objectId, Kind::Paid, context);
        });
        return true;
    }

    // Calls the object's listener, on the plugin's thread.
    void Send(int objectId, Kind kind, const Context& c) {
        std::shared_ptr<JavaInstance> listener;
        {
            std::lock_guard<std::mutex> lock(mutex);
            auto it = objects.find(objectId);
            if (it == objects.end()) return;
            // Copied so that the listener runs without the mutex and may call back into this
            // object, for example to load the next ad.
            listener = it->second.listener;
        }
        if (!listener) return;
        auto [method, args] = Callback(kind, c);
        // An empty name means that the dialect has no callback for this kind and format.
        if (method.empty()) return;
        listener->Call(method, args);
    }

    // The Named dialect puts the format into the method name, while the others use one set of
    // names and pass the format code as the first argument.
    std::pair<std::string, Args> Callback(Kind kind, const Context& c) const {
        const Answer& a = c.answer;
        const Text network = a.network;
        // A scripted amount wins; otherwise units are rounded to micros, so 0.0125 becomes 12500.
        const std::int64_t micros = a.valueMicros
                                        ? *a.valueMicros
                                        : static_cast<std::int64_t>(std::llround(c.paidValue * kMicrosPerUnit));
        if (dialect == Dialect::Named) {
            const bool banner = c.code == kBanner;
            // Formats other than banner and gift share the onFull names. Showed thus becomes
            // onBannerOpen for kBanner and onFullShowed for kFull or kNativeFull.
            const std::string prefix = banner ? "onBanner" : c.code == kGift ? "onGift" : "onFull";
            switch (kind) {
            case Kind::Loaded: return {prefix + "Loaded", {}};
            case Kind::LoadFail: return {prefix + "LoadFail", {JValue(a.loadError)}};
            case Kind::ShowFail: return {prefix + "FailedToShow", {JValue(a.showError)}};
            case Kind::Showed: return {prefix + (banner ? "Open" : "Showed"), {}};
            // Listeners are called by name, so these spellings are part of the interface and must
            // match the listener's methods exactly.
            case Kind::Impression: return {prefix + (banner ? "Impression" : "Impresstion"), {}};
            case Kind::Click: return {prefix + "Click", {}};
            case Kind::Dismissed: return {prefix + (banner ? "Close" : "Dismissed"), {}};
            // Only gifts have a reward callback here; for kFullRwInter the name stays empty and
            // Send skips the call.
            case Kind::Rewarded: return {c.code == kGift ? prefix + "Reward" : std::string(), {}};
            case Kind::Paid:
                return {prefix + "PaidEvent", {JValue(a.precisionType), JValue(a.currencyCode), JValue(micros)}};
            }
            return {};
        }
        const JValue code(c.code), placement(c.placement), unit(c.unit);
        const bool withNetwork = dialect != Dialect::CodedNoNetwork;
        // Builds the common argument list: code, placement and unit, then the network unless the
        // dialect leaves it out.
        auto plain = [&](const char* name) {
            Args args{code, placement, unit};
            if (withNetwork) args.push_back(JValue(network));
            return std::pair<std::string, Args>{name, std::move(args)};
        };
        switch (kind) {
        case Kind::Loaded: return plain("onLoaded");
        case Kind::LoadFail: return {"onLoadFail", {code, placement, unit, JValue(a.loadError)}};
        case Kind::ShowFail:
            if (withNetwork) return {"onShowFail", {code, placement, unit, JValue(network), JValue(a.showError)}};
            return {"onShowFail", {code, placement, unit, JValue(a.showError)}};
        case Kind::Showed:
            // Here the network comes before the unit. Both are strings, so a swap would not show
            // up as a type error.
            if (dialect == Dialect::CodedMax) return {"onShowed", {code, placement, JValue(network), unit}};
            return plain("onShowed");
        case Kind::Impression: return plain("onImpresstion");
        case Kind::Click: return plain("onClick");
        case Kind::Dismissed: return plain("onDismissed");
        case Kind::Rewarded: return plain("onRewarded");
        case Kind::Paid:
            // This dialect takes the amount as a double in currency units, so 12500 micros are
            // sent as 0.0125.
            if (dialect == Dialect::CodedMax)
                return {"onPaidEvent",
                        {code, placement, unit, JValue(network), JValue(std::string(FormatOf(c.code))), placement, unit,
                         JValue(static_cast<double>(micros) / kMicrosPerUnit)}};
            return {"onPaidEvent",
                    {code, placement, unit, JValue(network), JValue(a.precisionType), JValue(a.currencyCode),
                     JValue(micros)}};
        }
        return {};
    }

    // Must stay declared before javaClass and thread, whose initialisers read it, as members are
    // built in declaration order.
    std::string className;
    Dialect dialect;
    std::vector<Method> methods;
    ads::SimulatedAdNetwork* net;
    std::shared_ptr<SimulatedJavaClass> javaClass;
    PluginThread thread;
    std::mutex mutex;
    std::map<std::pair<int, std::string>, Answer> answers; // guarded by mutex
    std::map<int, Answer> formatAnswers;                   // guarded by mutex
    Answer defaultAnswer;                                  // guarded by mutex
    std::map<int, ObjectState> objects;                    // guarded by mutex
    int lastObjectId = 0;                                  // guarded by mutex
};

SimulatedAdObject::SimulatedAdObject(std::string className, Dialect dialect, std::vector<Method> methods,
                                     std::string defaultNetwork, ads::SimulatedAdNetwork* network)
    : impl_(std::make_shared<Impl>(std::move(className), dialect, std::move(methods), std::move(defaultNetwork),
                                   network)) {
    // Cannot be done in Impl's constructor: weak_from_this yields an empty pointer until the
    // shared_ptr owns the object.
    impl_->Declare();
    // Waiting for the network's answers waits for this object's too.
    impl_->net->thread().AddCompanion(&impl_->thread);
}

SimulatedAdObject::~SimulatedAdObject() {
    // Removed first, so that a wait on the network's thread does not reach a thread that is being
    // destroyed. Stop then joins the worker before the rest is taken down.
    impl_->net->thread().RemoveCompanion(&impl_->thread);
    impl_->thread.Stop();
    Unregister();
}

void SimulatedAdObject::Register() { JavaClassRegistry::Register(impl_->javaClass); }

void SimulatedAdObject::Unregister() {
    // Another object may have registered the same name since; the comparison leaves its class in
    // place.
    if (JavaClassRegistry::Find(impl_->className) == impl_->javaClass) JavaClassRegistry::Unregister(impl_->className);
}

const std::string& SimulatedAdObject::className() const { return impl_->className; }
SimulatedJavaClass& SimulatedAdObject::java() { return *impl_->javaClass; }
ads::SimulatedAdNetwork& SimulatedAdObject::network() { return *impl_->net; }
PluginThread& SimulatedAdObject::pluginThread() { return impl_->thread; }

// An empty unitId also matches calls that carry no unit id.
void SimulatedAdObject::SetAnswer(int code, const std::string& unitId, Answer answer) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->answers[{code, unitId}] = std::move(answer);
}

void SimulatedAdObject::SetFormatAnswer(int code, Answer answer) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->formatAnswers[code] = std::move(answer);
}

// Replaces the default as a whole, including the network name given at construction, so the new
// answer should carry its own.
void SimulatedAdObject::SetDefaultAnswer(Answer answer) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->defaultAnswer = std::move(answer);
}

// Counts the instances ever constructed, since ids are not reused and Reset does not lower the
// number.
int SimulatedAdObject::ObjectCount() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->lastObjectId;
}

// The network's thread goes first because its answers post tasks to this one.
void SimulatedAdObject::Settle() {
    impl_->net->thread().WaitIdle();
    impl_->thread.WaitIdle();
    // A due answer may have asked the network again (a banner shown on its load).
    impl_->net->thread().WaitIdle();
    impl_->thread.WaitIdle();
}

void SimulatedAdObject::Reset() {
    // Stopping first drops the waiting callbacks and also ends a Hold.
    impl_->thread.Stop();
    impl_->javaClass->ClearCalls();
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->answers.clear();
    impl_->formatAnswers.clear();
    // The network name outlives the reset, as a fresh Answer would not carry the one set for this
    // object.
    const std::string network = impl_->defaultAnswer.network;
    impl_->defaultAnswer = Answer{};
    impl_->defaultAnswer.network = network;
    // Instances keep their ids and listeners, so Java objects created before the reset still work
    // but must load their ads again.
    for (auto& [id, object] : impl_->objects) object.loaded.clear();
}

} // namespace platform::android
