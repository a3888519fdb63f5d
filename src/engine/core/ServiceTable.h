#pragma once
#include <algorithm>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace gb::engine::core {

// Services found by their type, one per type. The table owns what it is given, or only links to
// it (LinkService); it releases what it owns newest first, so a later service may use an earlier one
// while it goes.
class ServiceTable {
public:
    ServiceTable() = default;
    ServiceTable(const ServiceTable&) = delete;
    ServiceTable& operator=(const ServiceTable&) = delete;
    ~ServiceTable() { Clear(); }

    template <class T>
    T* FindService() const {
        for (auto& [type, service] : services_)
            if (type == std::type_index(typeid(T))) return static_cast<T*>(service.get());
        return nullptr;
    }
    template <class T>
    T& SetService(std::unique_ptr<T> service) {
        T& ref = *service;
        Put(std::type_index(typeid(T)), std::shared_ptr<void>(std::move(service)));
        return ref;
    }
    // Something owned elsewhere that outlives this table.
    template <class T>
    void LinkService(T& service) {
        Put(std::type_index(typeid(T)), std::shared_ptr<void>(std::shared_ptr<void>(), &service));
    }
    void Clear() {
        while (!services_.empty()) services_.pop_back();
    }

private:
    void Put(std::type_index type, std::shared_ptr<void> service) {
        std::erase_if(services_, [type](auto& entry) { return entry.first == type; });
        services_.emplace_back(type, std::move(service));
    }

    std::vector<std::pair<std::type_index, std::shared_ptr<void>>> services_;
};

}  // namespace gb::engine::core
