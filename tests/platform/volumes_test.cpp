// SPDX-License-Identifier: GPL-3.0-or-later
// Which mounts count as drives, and the drive that holds a path.
#include "platform/volumes.h"

#include <gtest/gtest.h>

#include <ostream>

namespace meshfold {
namespace {

// Checks the rule that decides which mounts are offered and the lookup that ties a path to one of
// them. Table rows put made-up mounts through isBrowsableVolume. Two plain tests follow: one takes
// the list of the machine it runs on, the other looks up paths in a list written out by hand.
struct VolumeCase {
    const char* root;
    const char* type;
    const char* device;
    bool browsable;
};

void PrintTo(const VolumeCase& c, std::ostream* out) { *out << c.root << " (" << c.type << ")"; }

class VolumeTest : public ::testing::TestWithParam<VolumeCase> {};

TEST_P(VolumeTest, OffersWhatAUserBrowses) {
    const VolumeCase& c = GetParam();
    EXPECT_EQ(platform::isBrowsableVolume(c.root, c.type, c.device), c.browsable) << c.root;
}

// The device alone cannot decide: shares such as //server/share and the overlay root are no /dev
// nodes yet count, while the squashfs on /dev/loop0 does not.
INSTANTIATE_TEST_SUITE_P(
    Mounts, VolumeTest,
    ::testing::Values(VolumeCase{"/", "overlay", "overlay", true},
                      VolumeCase{"/", "ext4", "/dev/sda1", true},
                      VolumeCase{"/home", "ext4", "/dev/sda2", true},
                      VolumeCase{"/media/usb", "vfat", "/dev/sdb1", true},
                      VolumeCase{"/run/media/ann/CARD", "exfat", "/dev/mmcblk0p1", true},
                      VolumeCase{"/mnt/share", "cifs", "//server/share", true},
                      VolumeCase{"/srv/nfs", "nfs4", "server:/export", true},
                      VolumeCase{"/proc", "proc", "proc", false},
                      VolumeCase{"/sys/fs/cgroup", "cgroup2", "cgroup2", false},
                      VolumeCase{"/dev/shm", "tmpfs", "shm", false},
                      VolumeCase{"/run", "tmpfs", "tmpfs", false},
                      VolumeCase{"/snap/core/1", "squashfs", "/dev/loop0", false},
                      VolumeCase{"/tmp", "tmpfs", "tmpfs", false}));

TEST(Volumes, ThisMachineOffersItsRootAndNoKernelFileSystems) {
    const QList<platform::Volume> volumes = platform::browsableVolumes();
    ASSERT_FALSE(volumes.isEmpty());
    // The root has to come first in the list, not merely be in it.
    EXPECT_EQ(volumes.front().rootPath, "/");
    for (const platform::Volume& volume : volumes) {
        EXPECT_FALSE(volume.rootPath.startsWith("/proc")) << volume.rootPath.toStdString();
        EXPECT_FALSE(volume.rootPath.startsWith("/sys")) << volume.rootPath.toStdString();
        EXPECT_NE(volume.rootPath, "/dev") << volume.rootPath.toStdString();
    }
}

TEST(Volumes, TheVolumeHoldingAPathIsTheLongestRoot) {
    // As text, /media/us begins both /media/usb and /media/usbx, so comparing characters alone
    // would go wrong. A root holds a path only where it ends at a whole folder name, which leaves
    // /media/usbx to "/" at index 0.
    const QList<platform::Volume> volumes = {{"/", {}}, {"/media/usb", "STICK"}, {"/media/us", {}}};
    EXPECT_EQ(platform::volumeHolding(volumes, "/home/ann"), 0);
    EXPECT_EQ(platform::volumeHolding(volumes, "/media/usb"), 1);
    EXPECT_EQ(platform::volumeHolding(volumes, "/media/usb/models"), 1);
    EXPECT_EQ(platform::volumeHolding(volumes, "/media/usbx"), 0);
    // The label follows in brackets after two spaces; a volume without one shows its root alone.
    EXPECT_EQ(platform::volumeText(volumes[1]), "/media/usb  [STICK]");
    EXPECT_EQ(platform::volumeText(volumes[0]), "/");
}

}  // namespace
}  // namespace meshfold
