#pragma once
// "Pedido de Devolução": a return typed or imported from exit documents, then entered into stock or sent to the
// invoicing queue. The window lays out and binds quDev and quDevItem; its routines are TRegrasDevolucao.
#include "invoicing/uDevolucaoRegras.h"
#include "platform/ui/FieldLink.h"
#include "platform/ui/Form.h"
#include <QString>
#include <memory>

namespace Ui { class TfmDevolucao; }

class TfmDevolucao final : public ui::Form {
public:
    explicit TfmDevolucao(QWidget* parent = nullptr);
    ~TfmDevolucao() override;

    TRegrasDevolucao Regras;
    Ui::TfmDevolucao& Tela() { return *ui_; }

    // the routines other subsystems call on the instance
    void EntrarMercadoriaEstoque(bool perguntarNumero) { Regras.EntrarMercadoriaEstoque(perguntarNumero); }
    void EnviarFilaImpressao() { Regras.EnviarFilaImpressao(); }
    void ImportarSaidaMercadoria(const QString& filial, int numero, const QString& operacao, const QString& parceiro,
                                 const QString& documento, const QString& serie, const QString& condicao)
    {
        Regras.ImportarSaidaMercadoria(filial, numero, operacao, parceiro, documento, serie, condicao);
    }
    void DevItemVerificaLocalizacaoDocumento(int numero, const QString& filial)
    {
        Regras.DevItemVerificaLocalizacaoDocumento(numero, filial);
    }
    void DevVerificaNSItens() { Regras.DevVerificaNSItens(); }
    void DevItemExcluirSemQuantidade(int numero, const QString& filial) { Regras.DevItemExcluirSemQuantidade(numero, filial); }

protected:
    void FormShow() override;
    void FormClose(ui::CloseAction& action) override;
    bool FormKeyDown(QKeyEvent* event) override;

private:
    void FormCreate();
    void Liga();
    void MostraCNPJ();
    std::unique_ptr<Ui::TfmDevolucao> ui_;
    ui::FieldLink cnpj_;
    bool mascaraCPF_ = false;
};
extern TfmDevolucao* fmDevolucao;
