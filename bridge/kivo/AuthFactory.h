// vek::AuthFactory: remembers which publisher provider is selected and makes it on first use.
// "KIVO" makes a vek::KivoAuthProvider; "TarNix" (the parent SDK, which has no provider object)
// and any other name make nothing. Once made, the provider stays for the process, whatever name
// is selected later. The factory itself is made on first use (safe against concurrent first
// calls); its members are for the main thread and the wrapper's set-up call.
#pragma once

#include <memory>
#include <string>

#include "bridge/kivo/AuthProvider.h"

namespace vek {

class AuthFactory {
public:
    static const std::string ProviderKIVO;
    static const std::string ProviderTarNix;

    static AuthFactory* getFactory();
    static void useProvider(const std::string& name);

    void setProvider(const std::string& name);
    std::shared_ptr<AuthProvider>& getAuthProvider();

private:
    AuthFactory() = default;

    std::string providerName_;
    std::shared_ptr<AuthProvider> provider_;
};

}  // namespace vek
