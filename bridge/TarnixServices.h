// The parent SDK's four Java services, each reached through its static getInstance. Every
// call looks the service up anew; nothing is kept between calls. Each returns a local
// reference the caller releases, or null when the class or method is missing (or the thread
// has no JNI environment).
#pragma once

#include <jni.h>

#include <string>

jobject getPayment();
jobject getDepositBook();
jobject getShop();
jobject getKeywordFilter();

// The version of the payment side of the bridge, "1.3.2".
std::string version();
