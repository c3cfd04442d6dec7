#pragma once
#include <string>
#include <typeinfo>

namespace vorn {

/// The name of a class without its namespace, as it appears in the log.
std::string TypeName(const std::type_info& type);

}  // namespace vorn
