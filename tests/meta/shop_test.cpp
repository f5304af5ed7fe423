#include "garage/showroom/garage_controler.h"
#include "meta/meta_test.h"

namespace nm {
namespace {

// Whichever button leads there, the showroom turns to the current car at home as the shop comes in, not after.
TEST_F(MetaTest, TheShopTurnsTheShowroomHomeAsItComesIn) {
    Play("tap UIHome.btnGarage\ntap UIGarage.btnCustomize\ntap UICustomize.tabColor\nwait 1");
    ASSERT_EQ(GarageControler::Instance()->currentCam, CustomizeType::Color);

    Play("tap UITopBar.btnShop\nwait 0.05");
    EXPECT_EQ(GarageControler::Instance()->currentCam, CustomizeType::Home);
    EXPECT_EQ(GarageControler::Instance()->currentCar, &data().CurrentCar());
}

}  // namespace
}  // namespace nm
