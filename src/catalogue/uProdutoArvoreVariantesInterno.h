#pragma once
// The characteristic-tree register's page "Multiplas Caracteristicas" at work: the two background workers
// (grid generation and tree rebuild), the tree itself and the insertion page's rows and commands. One per tree
// window, found by the register's hooks through TArvoreVariantes::Atual().
#include "catalogue/uProdutoArvoreVariantes.h"
#include "platform/worker/BackgroundWorker.h"
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <atomic>
#include <memory>

namespace Ui { class paArvoreVariantes; class paNovasCaract; }
namespace ui { class Form; }
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QStandardItem;
class QStandardItemModel;
class QTabWidget;
class TfmProgresso;

// The window's actions that start or stop the workers (one row each in the table of the .cpp).
enum class AcaoArvore { PaginaMostrada, Navegacao, Novo, MostrarInativos, VarianteExcluida, GradeExcluindo,
                        GradeExcluida, InserirGrade, FimGrade };

// What a worker takes from the window when it starts; it reads nothing else.
struct EntradaTrabalho {
    QString caminho;
    int dialeto = 3;
    QString usuario, senha;   // the system account; the password only in memory
    QString codigo, referencia, integracao, ativo;
    bool empresa53 = false;
    bool mostrarInativos = false;
    bool paginaAtiva = false;
    QList<int> grades;
    QString janela;
};

class TArvoreVariantes final : public QObject {
public:
    explicit TArvoreVariantes(ui::Form& janela);
    ~TArvoreVariantes() override;
    static TArvoreVariantes* Atual();

    worker::BackgroundWorker ThreadGrade, ThreadArvore;
    int Ocupado() const { return ocupado_; }
    void Aciona(AcaoArvore acao);
    void LimpaArvore();
    QStandardItemModel& Modelo() { return *modelo_; }
    TfmProgresso* ProgressoGrade() const { return progresso_; }

    // ---- the tree
    void JvDBTVArvoreDblClick();
    void CkMostrarInativosClick();
    void VariantesVisiveis();
    void PcMultiplaCaractChange();

    // ---- the insertion page
    void CriaComponenteNovaCaract(int top, int tipo, const QString& legenda, bool habilitado);
    void RecriaLinhas();                    // CriaComponenteNovaCaract with type -1
    void tmrCarregarTimer();
    void BtInsercaoCaractClick();
    void BtInsereEspecialClick();
    void BtDeletarCaracteristicaClick();
    void BtInsereGradeClick();
    void BtDeletaGradeClick();
    void BtImportaCaracteristicasClick();
    void ImportaCaracteristicas(const QString& origem);   // steps 2-6 for the product picked
    void BuscaGradeExit(QLineEdit* busca);
    void LbTipoCaractClick();
    void LbNovaCaractClick();
    void LbGradeClick();
    void LbGradeTamanhoClick();

    // The characteristic chosen in a type's manual box / the grid chosen in its grid box (0 when none).
    int CaracteristicaEscolhida(int tipo) const;
    void EscolheCaracteristica(int tipo, int caracteristica);
    int GradeEscolhida(int tipo) const;
    void EscolheGrade(int tipo, int grade);
    QList<int> TiposDasLinhas() const { return tipos_; }
    QWidget* Controle(const QString& nome) const;
    // The grid links of the product (ACEC11PF, PFID "GP").
    QList<int> GradesDoProduto(const QString& codigo) const;

private:
    EntradaTrabalho Entrada() const;
    void ThreadGradeRun(const EntradaTrabalho& e, const worker::RunContext& c);
    void ThreadArvoreRun(const EntradaTrabalho& e, const worker::RunContext& c);
    void Legenda(QGroupBox* caixa, const QString& texto);
    void NoRecebido(int execucao, const NoArvoreVariante& no);
    void ArvorePronta();
    void BotoesGrade(bool habilitados);
    void RotulosDaGrade();
    QString CodigoProduto() const;
    void InserirCombinacao(const QList<int>& caracteristicas);   // "Inserir" for these characteristics
    QComboBox* CaixaManual(int tipo) const;
    QComboBox* CaixaGrade(int tipo) const;

    ui::Form& janela_;
    std::unique_ptr<Ui::paArvoreVariantes> arvore_;
    std::unique_ptr<Ui::paNovasCaract> novas_;
    QStandardItemModel* modelo_;
    QHash<QString, QStandardItem*> nos_;
    TfmProgresso* progresso_ = nullptr;   // the generation's own progress window
    std::shared_ptr<std::atomic<bool>> gradeRodando_ = std::make_shared<std::atomic<bool>>(false);
    int ocupado_ = 0;
    QList<int> tipos_;
};
