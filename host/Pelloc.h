#pragma once
// The host's side of the component: one clsPelloc created through the class registry and called
// late-bound, by ProgID and member names only, as any host of the suite calls it.
#include <QString>
#include <cstdint>
#include <exception>

#include "platform/com/Variant.h"

namespace host {

// Who works and how, as the host passes it before each request.
struct UserSettings {
    QString employeeCode;
    QString employeeName;
    bool verifyMode = false;
    bool editMode = false;
    bool clerk = false;
    int16_t entryMode = 0;
};

class Pelloc {
public:
    static constexpr const char* ProgId = "Quillet.clsPelloc";

    ~Pelloc() { release(); }

    // Creates the object (opening the component's connection). The component's error propagates.
    void create();
    bool created() const { return static_cast<bool>(object_); }

    // Sets the user and mode properties, then calls Show_Pelloc for the request; returns when the
    // component's window closes. Creates the object first when there is none.
    void show(const QString& requestNum, int16_t intResult, const UserSettings& user);

    // Drops the object, which closes the component's connection.
    void release() { object_.reset(); }

private:
    com::ObjectPtr object_;
};

// An error as the host reports it: "Run-time error 'n':" and the description.
QString errorMessage(const std::exception& error);

}  // namespace host
