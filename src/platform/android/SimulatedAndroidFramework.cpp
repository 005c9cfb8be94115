/*
 * Builds three simulated Java classes and gives them constants, constructors and methods whose
 * bodies are small lambdas. The constructor does all the setup; Register and Unregister only make
 * the finished classes findable by name in JavaClassRegistry, or take them out. Intents and uris
 * keep their state in the fields of their JavaInstance, so whatever a setter or parse stored can
 * be read back from the object later.
 */
#include "platform/android/SimulatedAndroidFramework.h"

#include "platform/android/JavaClassRegistry.h"
#include "platform/android/JavaInstance.h"

namespace platform::android {
namespace {

using Args = std::vector<JValue>;

// Intent setters answer the intent itself, so calls can be chained.
JValue SetFieldAndReturnSelf(JavaInstance* self, const std::string& field, const JValue& value) {
    self->SetField(field, value);
    // The same instance goes back, not a copy, so setAction followed by setType writes both fields
    // on one intent. The instance must already be owned by a shared_ptr, or shared_from_this
    // fails.
    return JValue(self->shared_from_this());
}

} // namespace

SimulatedAndroidFramework::SimulatedAndroidFramework()
    : intent_(std::make_shared<SimulatedJavaClass>(kIntentClass)),
      uri_(std::make_shared<SimulatedJavaClass>(kUriClass)),
      buildVersion_(std::make_shared<SimulatedJavaClass>(kBuildVersionClass)) {
    intent_->AddConstructor({});
    intent_->SetStaticField("ACTION_SEND", JValue(kActionSend));
    intent_->SetStaticField("ACTION_CHOOSER", JValue(kActionChooser));
    intent_->SetStaticField("EXTRA_SUBJECT", JValue(kExtraSubject));
    intent_->SetStaticField("EXTRA_TEXT", JValue(kExtraText));
    intent_->SetStaticField("EXTRA_STREAM", JValue(kExtraStream));
    intent_->AddMethod("setAction", {JType::String}, JType::Object,
                       [](JavaInstance* self, const Args& a) { return SetFieldAndReturnSelf(self, "action", a[0]); });
    intent_->AddMethod("setType", {JType::String}, JType::Object,
                       [](JavaInstance* self, const Args& a) { return SetFieldAndReturnSelf(self, "type", a[0]); });
    // One putExtra per value type, with the same body, because calls are told apart by their Java
    // types: text is a String, while a Uri is passed as an Object.
    for (JType valueType : {JType::String, JType::Object}) {
        intent_->AddMethod("putExtra", {JType::String, valueType}, JType::Object, [](JavaInstance* self, const Args& a) {
            // The key android.intent.extra.TEXT is kept in the field
            // "extra:android.intent.extra.TEXT". The prefix stops an extra whose key is "type"
            // from overwriting the intent's own type. A key with no string value is stored under
            // the bare prefix.
            return SetFieldAndReturnSelf(self, kExtraFieldPrefix + a[0].AsString().value_or(""), a[1]);
        });
    }
    // Weak, because the class itself holds the lambda: a shared_ptr captured there would make the
    // class own itself and never be freed.
    std::weak_ptr<SimulatedJavaClass> intentClass = intent_;
    intent_->AddStaticMethod("createChooser", {JType::Object, JType::String}, JType::Object,
                             [intentClass](JavaInstance*, const Args& a) {
                                 // The chooser is a new intent; the one passed in keeps its fields
                                 // and becomes an extra of the chooser, beside the title.
                                 auto chooser = std::make_shared<JavaInstance>(intentClass.lock(), kIntentClass);
                                 chooser->SetField("action", JValue(kActionChooser));
                                 chooser->SetField(std::string(kExtraFieldPrefix) + kExtraIntent, a[0]);
                                 chooser->SetField(std::string(kExtraFieldPrefix) + kExtraTitle, a[1]);
                                 return JValue(chooser);
                             });

    std::weak_ptr<SimulatedJavaClass> uriClass = uri_;
    uri_->AddStaticMethod("parse", {JType::String}, JType::Object, [uriClass](JavaInstance*, const Args& a) {
        auto uri = std::make_shared<JavaInstance>(uriClass.lock(), kUriClass);
        // The text is stored as given, with no parsing or check, and toString hands back exactly
        // this field.
        uri->SetField(kUriField, a[0]);
        return JValue(uri);
    });
    uri_->AddMethod("toString", {}, JType::String,
                    [](JavaInstance* self, const Args&) { return self->GetField(kUriField); });

    buildVersion_->SetStaticField(kSdkIntField, JValue(kDefaultSdkInt));
}

void SimulatedAndroidFramework::Register() {
    JavaClassRegistry::Register(intent_);
    JavaClassRegistry::Register(uri_);
    JavaClassRegistry::Register(buildVersion_);
}

void SimulatedAndroidFramework::Unregister() {
    JavaClassRegistry::Unregister(intent_->name());
    JavaClassRegistry::Unregister(uri_->name());
    JavaClassRegistry::Unregister(buildVersion_->name());
}

} // namespace platform::android
