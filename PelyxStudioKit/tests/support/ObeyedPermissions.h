#pragma once

// Makes file permissions stop this process for the scope's life, as they stop the user the
// studio runs for: nothing to do for an ordinary user; root sets aside the capabilities that let
// it open any file (they stay permitted and come back when the scope ends). Tests that close a
// file with mode 000 hold one, and skip when it cannot be had.

class ObeyedPermissions {
public:
    ObeyedPermissions();
    ~ObeyedPermissions();
    ObeyedPermissions(const ObeyedPermissions&) = delete;
    ObeyedPermissions& operator=(const ObeyedPermissions&) = delete;

    // Whether permissions now stop this process (false: the test should skip).
    bool holds() const { return isHeld; }

private:
    bool isHeld = false;
    bool isRoot = false;
};
