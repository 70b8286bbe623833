/*
 * Chooses the login provider by name and builds it on demand. Call useProvider() before the first
 * getAuthProvider(): a provider once built is kept, and a later name does not replace it.
 */
#include "bridge/kivo/AuthFactory.h"

#include "bridge/kivo/KivoAuthProvider.h"
#include "platform/dispatch/Once.h"

namespace vek {

const std::string AuthFactory::ProviderKIVO = "KIVO";
const std::string AuthFactory::ProviderTarNix = "TarNix";

AuthFactory* AuthFactory::getFactory() {
    static dispatch::OnceFlag flag;
    static std::unique_ptr<AuthFactory> factory;
    dispatch::once(flag, [] { factory.reset(new AuthFactory()); });
    return factory.get();
}

void AuthFactory::useProvider(const std::string& name) { getFactory()->setProvider(name); }

void AuthFactory::setProvider(const std::string& name) { providerName_ = name; }

std::shared_ptr<AuthProvider>& AuthFactory::getAuthProvider() {
    // With a name other than ProviderKIVO and nothing stored, the returned pointer is empty.
    if (!provider_ && providerName_ == ProviderKIVO) provider_ = std::make_shared<KivoAuthProvider>();
    return provider_;
}

}  // namespace vek
