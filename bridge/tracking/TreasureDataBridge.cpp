#include "bridge/tracking/TreasureDataBridge.h"

#include <jni.h>

#include "Classes/Util/JSONEncoder.h"
#include "bridge/device/JavaStaticCall.h"
#include "bridge/device/ServiceSettings.h"
#include "platform/jni_host/JniString.h"

TreasureDataBridge* TreasureDataBridge::getInstance() {
    static TreasureDataBridge* instance = new TreasureDataBridge();
    return instance;
}

void TreasureDataBridge::addEvent(const std::string& json, const std::string& database, const std::string& table) {
    tovra::JavaStaticCall call("net/corvane/tovra/TovraActivity", "addTDEvent",
                               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V");
    call.callVoid(call.string(json), call.string(database), call.string(table));
}

void TreasureDataBridge::addEvent(const engine::Value::Map& values, const std::string& database,
                                  const std::string& table) {
    addEvent(tovra::JSONEncoder::mapToJSON(values), database, table);
}

std::string TreasureDataBridge::getApiEndPoint() const {
    return tovra::ServiceSettings::get(tovra::ServiceSettings::EVENTS_ENDPOINT);
}

std::string TreasureDataBridge::getApiKey() const {
    return tovra::ServiceSettings::get(tovra::ServiceSettings::EVENTS_WRITE_KEY);
}

extern "C" {

JNIEXPORT jstring JNICALL Java_net_corvane_tovra_TovraActivity_getApiEndPoint(JNIEnv* env, jclass) {
    return jni_host::newString(env, TreasureDataBridge::getInstance()->getApiEndPoint());
}

JNIEXPORT jstring JNICALL Java_net_corvane_tovra_TovraActivity_getApiKey(JNIEnv* env, jclass) {
    return jni_host::newString(env, TreasureDataBridge::getInstance()->getApiKey());
}

}  // extern "C"
