#pragma once
// The NF-e, GNRE and NFS-e tabs of the layout editor: the packages' parameter rows per branch, their
// certificates, the field check, the secure protocols and the developer reset.
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <vector>

namespace Ui { class TfmNotaFiscalParam; }
namespace db { class DataSet; }
class QComboBox;
class QKeyEvent;
class QWidget;
class TfmNotaFiscalParam;

// The settings the tabs keep ("SecureProtocols" of the stations' internet settings; the developer password's
// hash).
extern const char* const kChaveProtocolosSeguros;
extern const char* const kChaveSenhaDesenvolvedor;

class TEletronicosNotaFiscal {
public:
    TEletronicosNotaFiscal(TfmNotaFiscalParam& form, Ui::TfmNotaFiscalParam& ui);
    ~TEletronicosNotaFiscal();

    void Mostrar();                       // the showing steps of every visible tab
    void PostarEdicoes();                 // OK: each visible tab's row in edit or insert posted
    void Fechar();                        // the packages' data module released
    bool TeclaPressionada(QKeyEvent* e);  // Delete on a certificate list, Ctrl+Shift+D
    void Verificar();                     // the field check the timer runs
    void LerProtocolos();
    void AplicarProtocolos();
    void CarregaListaCidades();
    db::DataSet* DataSet(int aba) const;  // 0 NF-e, 1 GNRE, 2 NFS-e
    QTimer TmDig;

    struct Aba;
private:
    void MostrarAba(Aba& a);
    void TrocaFilial(Aba& a);
    void Vincular(Aba& a);
    void Botoes();
    void ResetDesenvolvedor(Aba& a);
    Aba* AbaAtiva();

    TfmNotaFiscalParam& form_;
    Ui::TfmNotaFiscalParam& ui_;
    std::vector<std::unique_ptr<Aba>> abas_;
    std::unique_ptr<class ObservadorEletronicos> observador_;
};
