#pragma once
// Rejects members an asset object does not know, so a misspelt key is an
// error at its place instead of a silently ignored setting.
#include <initializer_list>

namespace engine {

class DataNode;

// `what` names the kind of object in the message ("a track").
void check_known_keys(const DataNode& n, std::initializer_list<const char*> allowed, const char* what);

}  // namespace engine
