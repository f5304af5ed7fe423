#pragma once

#include "core/data/remote_config.h"
#include "sdk/remote_config_sdk.h"

namespace nm {

// Every field of the record, under its key.
std::map<std::string, RemoteConfigSdk::Value> RemoteDefaults(const RemoteConfig& config);

// Takes over the keys that the server may set, in the record's order. A value that cannot be read, or is out of its
// key's range, is logged and left out.
void ReadRemoteValues(const RemoteConfigSdk& remote, RemoteConfig& config);

}  // namespace nm
