#pragma once
// "Cadastro de Banners" (fmCadBanners): the web shop's banners (AUGC70FT rows of FTID "N") over the auxiliary
// module's quBanner: the picture file, the link, the product group and a description.
#include "platform/ui/Form.h"
#include <memory>

namespace Ui { class TfmCadBanners; }
namespace ui { class DBGrid; }

class TfmCadBanners final : public ui::Form {
public:
    explicit TfmCadBanners(QWidget* parent = nullptr);
    ~TfmCadBanners() override;

    ui::DBGrid& Grade();
    void bbNovoClick();
    void bbSalvarClick();
    void bbCancelarClick();
    void bbExcluirClick();
    void sbFotoClick();
    void sbGrupoClick();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;

private:
    std::unique_ptr<Ui::TfmCadBanners> ui_;
};
extern TfmCadBanners* fmCadBanners;
