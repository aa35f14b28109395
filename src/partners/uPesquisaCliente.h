#pragma once
// The customer picker ("Pesquisa Geral de Clientes"): its own window over AUGC0301 or, under the company
// option UGPESQAVANCADA "S", the generic search. Also a plain customer list that prints, exports and starts
// an order or a contact for the highlighted customer.
#include "platform/ui/Form.h"
#include <QString>
#include <QVariant>
#include <memory>
#include <QWidget>

namespace Ui { class TfmPesquisaCliente; }
namespace db { class Query; }
namespace ui { class DBGrid; class MaskEdit; }

// The text of the last search (kept between calls).
extern QString sTrechoPesquisaCliente;

// The criteria of one search, as the window's options hold them (indices in their order).
struct CriterioPesquisaCliente {
    int campo = 0;        // "Pelo Campo": 0 Nome ... 12 Código Matriz
    int ordem = 0;        // "Ordenar Por "
    int onde = 1;         // 0 Começando com, 1 Contendo, 2 Terminando com, 3 Igual
    int pessoa = 0;       // 0 Todos, 1 Jurídica, 2 Física
    QString texto, filial;
    bool ocultarInativo = true, ocultarApenasInativo = false;
};
// The statement of a search and its parameter pcod (unset when comParametro is false); with a typed text an index
// can find, the same comparison in that index's form and its value pini (null when the statement has none).
struct SQLPesquisaCliente {
    QString sql;
    bool comParametro = false;
    QVariant pcod;
    QVariant pini;
    void Aplica(db::Query& q) const;   // binds what the statement holds
};
SQLPesquisaCliente MontaSQLPesquisaCliente(const CriterioPesquisaCliente& c);

class TfmPesquisaCliente final : public ui::Form {
public:
    explicit TfmPesquisaCliente(QWidget* parent = nullptr);
    ~TfmPesquisaCliente() override;

    void bbOkClick();                        // runs the search
    void EscolheCampo();                     // mask and length of the text by field
    CriterioPesquisaCliente Criterio() const;
    ui::DBGrid& Grade();
    ui::MaskEdit& Texto();
    db::Query& Consulta();
    // The popup's items.
    void Imprimir(bool visualizar);
    void ExportarExcel();
    void InserirPedidoVenda();
    void AbrirContato();

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
    std::unique_ptr<Ui::TfmPesquisaCliente> ui_;
};
extern TfmPesquisaCliente* fmPesquisaCliente;

// True when confirmed with a row (name, code and kind "F"/"J" of it) or on an empty result (all three empty).
// On entry tipo "ATIVO" lists inactive customers too and "CPF" searches by CPF/CNPJ; recuperar starts from the
// last search's text.
bool SelecionaCliente(QString& nome, QString& codigo, QString& tipo, bool recuperar);
// The form for the sibling packages: thirteen texts (name, code, kind, tax number, state registration or
// identity, street, district, number, complement, postal code, state, IBGE municipality, telephone).
__attribute__((visibility("default"))) bool SelecionaCliente(QString& nome, QString& codigo, QString& tipo,
                                                           QString& cnpj, QString& inscricao, QString& rua,
                                                           QString& bairro, QString& numero, QString& complemento,
                                                           QString& cep, QString& uf, QString& municipio,
                                                           QString& telefone);
