// The dated steps of July to September 2003: the deleted and quoted order items, the processed companies'
// identification and address columns, the tax table, the orders' additional remarks, the technical-assistance
// tables of the installation's script file, the references of returns and orders to another document, the
// general remarks and the suppliers' vehicle plate.
#include "PassosManuais.h"
#include "Apoio.h"
#include "Quadros.h"
#include "core/uSessao.h"
#include "platform/db/Errors.h"
#include "platform/db/Script.h"
#include "schema/catalogue/arquivos_programa.h"
#include <exception>
#include <QString>
#include <QStringList>

namespace schema {

using namespace passos;

namespace {

constexpr const char* ERRO_TABELA_JULSET = "Erro! Não foi possível criar tabela: ";
constexpr const char* ERRO_CAMPOS_JULSET = "Erro! Não foi possível criar campos: ";

void ExecutaScriptJulSet(Esquema& e, const QString& script)
{
    db::Script s(e.Ctx().Database1, e.Ctx().IBTransaction1);
    try {
        s.ExecuteScript(e.Dialeto(script));
    } catch (...) {
        e.DescartarCatalogo();
        throw;
    }
    e.CommitRetaining();
    e.DescartarCatalogo();
}

bool CriarObjetoJulSet(Esquema& e, const char* aviso, const QString& script)
{
    return QuadroPorObjeto(e, aviso, [&] { ExecutaScriptJulSet(e, script); });
}

void EmpresaProcessada(Esquema& e, bool abrir)
{
    if (e.Ctx().EmpresaProcessada)
        e.Ctx().EmpresaProcessada(abrir);
}

const char* const AVEC85LX_2003 = R"(CREATE TABLE AVEC85LX (
  CODIGO VARCHAR(11) NOT NULL,
  COD INTEGER NOT NULL,
  NUMERO_PEDIDO VARCHAR(5) NOT NULL,
  VALOR DOUBLE PRECISION,
  QUANTIDADE DOUBLE PRECISION,
  OBS VARCHAR(25),
  DESCONTO DOUBLE PRECISION,
  IPI DOUBLE PRECISION,
  ICMS DOUBLE PRECISION,
  DATA_EMISSAO {TIMESTAMP},
  BAIXA VARCHAR(1),
  TOTAL_UNIT DOUBLE PRECISION,
  AUX2 DOUBLE PRECISION,
  AUX3 DOUBLE PRECISION,
  AUX4 DOUBLE PRECISION,
  AUX5 DOUBLE PRECISION,
  AUX6 DOUBLE PRECISION,
  PRIMARY KEY (CODIGO, COD, NUMERO_PEDIDO));
)";

const char* const ALFC30IM_2003 = R"(CREATE TABLE ALFC30IM (
  imCodigo SMALLINT NOT NULL,
  imDescricao VARCHAR(30) NOT NULL,
  imValorMaximo DOVALOR,
  imAliquota DOVALOR,
  PRIMARY KEY (imCodigo));
)";

const char* const AVEC85VO_2003 = R"(CREATE TABLE AVEC85VO (
  veCodigo VARCHAR(5) NOT NULL,
  voTexto BLOB SUB_TYPE 1,
  CONSTRAINT Pk_Avec85vo PRIMARY KEY (veCodigo),
  CONSTRAINT FK_Avec85vo FOREIGN KEY (vecodigo) REFERENCES AVEC8501 (numero_pedido)
    ON UPDATE CASCADE ON DELETE CASCADE);
)";

const char* const AUGC70OB_2003 = R"(CREATE TABLE AUGC70OB (
  obCodigo VARCHAR(20) NOT NULL,
  obID VARCHAR(1) NOT NULL,
  obSequencia INTEGER DEFAULT 0 NOT NULL,
  obTexto BLOB SUB_TYPE 1,
  CONSTRAINT Pk_Augc70ob PRIMARY KEY (obCodigo, obID, obSequencia));
)";

// The earlier assistance module's tables, dropped once the installation's script made the new ones.
const char* const ASSISTENCIA_ANTERIOR[] = {"aatc0101", "aatc0201", "aatc0301", "aatc0401", "aatc0501",
                                            "aatc05dd", "aatc05dt", "aatc05dv", "aatc05pc", "aatc0601"};

} // namespace

void Atualizacao07072003(Esquema& e, bool)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao07072003]");
    if (e.ExisteTabela("AVEC85LX") == Existencia::Nao)
        CriarObjetoJulSet(e, ERRO_TABELA_JULSET, AVEC85LX_2003);
}

// The three identification columns become text in place, each value kept as its digits; a column already
// text of twenty characters or more is left as it is.
void Atualizacao08072003(Esquema& e, bool)
{
    EmpresaProcessada(e, false);
    QStringList comandos;
    for (const char* coluna : {"paEmpCnpj", "paEmpInscEstadual", "paEmpInscMunicipal"}) {
        const QString c = QString(coluna).toUpper();
        const int tipo = e.VerificaTipoCampo("AUGC01PA", c);
        if (tipo == 0)
            comandos << QString("ALTER TABLE AUGC01PA ADD %1 VARCHAR(20);").arg(coluna);
        else if ((tipo != 37 && tipo != 14) || e.RetornaTamanhoField("AUGC01PA", c) < 20)
            comandos << QString("ALTER TABLE AUGC01PA ALTER %1 TYPE VARCHAR(20);").arg(coluna);
    }
    if (!comandos.isEmpty())
        QuadroPorObjeto(e, "Erro! Não foi possível alterar tabela: ", [&] { ExecutaScriptJulSet(e, comandos.join("\n")); });
    EmpresaProcessada(e, true);
}

// The success notice only when every column went through.
void Atualizacao15072003(Esquema& e, bool)
{
    bool todas = true;
    for (const char* definicao : {"paEmpUF VARCHAR(2)", "paEmpCidade VARCHAR(50)", "paEmpCEP DOCEP",
                                  "paEmpFone DOTELEFONE", "paEmpContato VARCHAR(50)"}) {
        EmpresaProcessada(e, false);
        todas = CriarObjetoJulSet(e, ERRO_CAMPOS_JULSET, QString("ALTER TABLE AUGC01PA ADD %1;").arg(definicao)) && todas;
    }
    if (todas)
        e.MostraAviso("Operação efetuada com sucesso!");
}

void Atualizacao23072003(Esquema& e, bool)
{
    CriarObjetoJulSet(e, ERRO_CAMPOS_JULSET, ALFC30IM_2003);
}

void Atualizacao01072003(Esquema& e, bool)
{
    CriarObjetoJulSet(e, ERRO_CAMPOS_JULSET, AVEC85VO_2003);
}

// The installation's script "uATec.txt" (found in the program folder whatever the case of its name, run only
// by the master user) makes the assistance tables; the earlier ones are dropped only after it ran whole.
void Atualizacao02082003(Esquema& e, bool)
{
    Rastro r(e, "[TfmAtualizacao.Atualizacao02082003]");
    if (e.Ctx().Reconectar)
        e.Ctx().Reconectar();
    e.DescartarCatalogo();
    if (!e.ExisteGenerator("GEN_AOITCODIGO") && !Script(e, "CREATE GENERATOR GEN_AOITCODIGO"))
        e.MostraAviso("Erro! Não foi possível criar generator");
    if (!e.UsuarioMestre()) {
        r("Arquivo uATec.txt executado apenas pelo usuário mestre.");
        return;
    }
    constexpr const char* ERRO_ARQUIVO = "Erro! Não foi possível efetuar atualização ";
    try {
        if (!ExecutarArquivoScript(e, sCaminhoSistema, "uATec.txt")) {
            e.MostraAviso(ERRO_ARQUIVO + QString("Arquivo uATec.txt não encontrado em ") + sCaminhoSistema);
            return;
        }
        e.CommitRetaining();
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& ex) {
        e.MostraAviso(ERRO_ARQUIVO + e.TratarExcecao(ex));
        return;
    }
    QStringList drops;
    for (const char* t : ASSISTENCIA_ANTERIOR)
        if (e.ExisteTabela(t) == Existencia::Sim)
            drops << QString("DROP TABLE %1;").arg(t);
    if (drops.isEmpty())
        return;
    try {
        ExecutaScriptJulSet(e, drops.join("\n"));
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& ex) {
        e.TratarExcecaoBanco("TfmAtualizacao.Atualizacao02082003", &ex);
        e.MostraAviso("Erro! Não foi possível excluir tabelas anteriores");
    }
}

void Atualizacao07082003(Esquema& e, bool)
{
    e.CriarCampoTabela("ADEC01DE", "DEREFERENCIADOCUMENTO VARCHAR(6)");
    e.CriarCampoTabela("ADEC01DE", "DEREFERENCIASERIE VARCHAR(2)");
    e.CriarCampoTabela("AVEC8501", "VEREFERENCIADOCUMENTO VARCHAR(6)");
    e.CriarCampoTabela("AVEC8501", "VEREFERENCIASERIE VARCHAR(2)");
}

void Atualizacao12082003(Esquema& e, bool)
{
    CriarObjetoJulSet(e, ERRO_TABELA_JULSET, AUGC70OB_2003);
}

// No handler: a failure reaches the caller.
void Atualizacao02092003(Esquema& e, bool)
{
    if (passos::Existe(e, "AUGC0501", "FPLACA"))
        return;
    db::Script s(e.Ctx().Database1, e.Ctx().IBTransaction1);
    s.ExecuteScript("Alter table augc0501   Add fPlaca varchar(10) ");
    e.DescartarCatalogo();
}

} // namespace schema
