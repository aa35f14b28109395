/*
 * Lets the user pick an action and an auxiliary column for each row of cdsCalculo and remembers
 * those choices in a small text file. No rows are created here: Carregar only lays the saved
 * choices over rows that cdsCalculo already holds, so they must be there before the form is shown.
 * Showing the form loads the file, and the button saves it and then runs the action of
 * FmProdutoAquisicaoSP. The check box ckSalvarConfiguracao travels with the choices as the first
 * line of the file.
 */
#include "catalogue/uProdutoAquiSPConfig.h"
#include "ui_uProdutoAquiSPConfig.h"
#include "catalogue/uProdutoAquisicaoSP.h"
#include "core/uDataMod.h"
#include "core/uSessao.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/Events.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QTextStream>

TFmProdutoAquiSPConfig* FmProdutoAquiSPConfig = nullptr;

const QStringList kAcoesCalculoSP{"0 - Nenhuma Ação", "1 - Ratear o valor entre os itens",
                                  "2 - Ratear proporcionalmente o valor entre os itens pelo campo auxiliar",
                                  "3 - Atribuir o valor em todos os itens"};

namespace {
QString ArquivoConfiguracao() { return ArquivoPrograma("fmconfigSP.ini"); }
} // namespace

TFmProdutoAquiSPConfig::TFmProdutoAquiSPConfig(QWidget* parent)
    : ui::Form("FmProdutoAquiSPConfig", parent), cdsCalculo("cdsCalculo"), ui_(std::make_unique<Ui::TFmProdutoAquiSPConfig>())
{
    ui_->setupUi(this);
    setObjectName("FmProdutoAquiSPConfig");
    SetCaption("Configurações");
    SetStayOnTop(true);
    SetClientSize(577, 442);
    WindowPosition = ui::Position::poScreenCenter;
    DefaultCloseAction = ui::CloseAction::caHide;
    for (const char* campo : {"Campo", "CampoBanco", "acao", "Valor", "CampoAuxiliar"})
        cdsCalculo.AddField(campo, db::FieldType::ftString, 400);
    cdsCalculo.CreateDataSet();
    {
        ui::ColumnsUpdate lote(*ui_->GridCalc);
        ui_->GridCalc->AddColumn("Campo", "Campo").ReadOnly = true;
        ui_->GridCalc->AddColumn("Valor", "Valor");
        ui::GridColumn& acao = ui_->GridCalc->AddColumn("acao", "Ação");
        acao.PickList = kAcoesCalculoSP;
        acao.PickListFirstChar = false;
        ui_->GridCalc->AddColumn("CampoAuxiliar", "Campo Auxiliar").PickListFirstChar = false;
    }
    BindFields({&cdsCalculo});
    ui_->CbCalculo->addItem("0 - Padrão");
    ui::OnClick(ui_->btnAcao, this, [this] { btnAcaoClick(); });
}

TFmProdutoAquiSPConfig::~TFmProdutoAquiSPConfig() = default;

QComboBox& TFmProdutoAquiSPConfig::CbCalculo() { return *ui_->CbCalculo; }

bool TFmProdutoAquiSPConfig::SalvarUltima() const { return ui_->ckSalvarConfiguracao->isChecked(); }

void TFmProdutoAquiSPConfig::DefineSalvarUltima(bool marcada) { ui_->ckSalvarConfiguracao->setChecked(marcada); }

void TFmProdutoAquiSPConfig::DefineCamposAuxiliares(const QStringList& rotulos)
{
    if (ui::GridColumn* c = ui_->GridCalc->FindColumn("CampoAuxiliar")) {
        c->PickList = rotulos;
        ui_->GridCalc->ApplyColumns();
    }
}

void TFmProdutoAquiSPConfig::FormShow() { Carregar({}); }

// Posts a row still being edited, so that its typed values are in the table before the rows are
// read. Salvar calls it first for that reason.
void TFmProdutoAquiSPConfig::GridCalcExit()
{
    try {
        if (cdsCalculo.State() != db::DataSetState::dsBrowse)
            cdsCalculo.Post();
    } catch (const std::exception&) {
        // a pending edit that cannot be posted stays as typed
    }
}

// Rewrites the whole file: "Sim" and one line per row, or just "Não", which drops the choices
// stored earlier. A row becomes "Campo;CampoBanco;acao;CampoAuxiliar;", so Carregar must read the
// parts in the same order. "Valor" is not among them and is not kept between sessions.
void TFmProdutoAquiSPConfig::Salvar()
{
    if (bNaoGravarArquivo)
        return;
    GridCalcExit();
    QStringList linhas;
    if (SalvarUltima()) {
        linhas << "Sim";
        cdsCalculo.DisableControls();
        for (cdsCalculo.First(); !cdsCalculo.Eof(); cdsCalculo.Next()) {
            QString l;
            for (const char* campo : {"Campo", "CampoBanco", "acao", "CampoAuxiliar"})
                l += cdsCalculo.FieldByName(campo).AsString() + ";";
            linhas << l;
        }
        cdsCalculo.EnableControls();
    } else {
        linhas << "Não";
    }
    QFile f(ArquivoConfiguracao());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        return;
    QTextStream s(&f);
    for (const QString& l : linhas)
        s << l << "\n";
}

// Applies the saved choices to the rows found by "CampoBanco"; lines without a matching row are
// skipped. An empty filtro accepts every line, otherwise only the line of that column is applied.
void TFmProdutoAquiSPConfig::Carregar(const QString& filtro)
{
    if (!QFile::exists(ArquivoConfiguracao()))
        return;
    try {
        const QStringList linhas = LerLinhasArquivo(ArquivoConfiguracao());
        DefineSalvarUltima(!linhas.isEmpty() && linhas.first() == "Sim");
        if (!SalvarUltima())
            return;
        for (int i = 1; i < linhas.size(); ++i) {
            const QStringList v = linhas[i].split(';');
            // The closing ";" gives an extra empty part, so a line written by Salvar splits into
            // five: "A;B;1 - x;;" gives A, B, "1 - x" and two empty texts. Fewer than four parts
            // would leave v[3] out of range.
            if (v.size() < 4 || (!filtro.isEmpty() && v[1] != filtro))
                continue;
            if (!cdsCalculo.Locate("CampoBanco", v[1]))
                continue;
            cdsCalculo.Edit();
            cdsCalculo.FieldByName("acao").SetAsString(v[2]);
            cdsCalculo.FieldByName("CampoAuxiliar").SetAsString(v[3]);
            cdsCalculo.Post();
        }
        cdsCalculo.First();
    } catch (const std::exception&) {
        // a file that cannot be read leaves the actions as they were
    }
}

void TFmProdutoAquiSPConfig::btnAcaoClick()
{
    // Saving comes first because it also posts the row being edited, which the action run next
    // would otherwise miss.
    Salvar();
    if (FmProdutoAquisicaoSP)
        FmProdutoAquisicaoSP->btnAcaoClick();
    Close();
}
